"""The girl, her default layers and the wardrobe."""
