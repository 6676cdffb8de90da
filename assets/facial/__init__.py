"""Props, tools and effects of the facial treatment scenes."""
