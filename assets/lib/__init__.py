"""Drawing helpers shared by the art groups."""
