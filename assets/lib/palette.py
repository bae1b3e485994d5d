"""The game's one palette. Every picture takes its colours from here, so the screens read as one game."""

# Deep green felt of the card-room table.
FELT = "#0f4a31"
FELT_DARK = "#082a1c"
FELT_LIGHT = "#1c6b47"

# Warm wood of rails, frames and wooden tiles.
WOOD = "#7b4a25"
WOOD_DARK = "#4a2912"
WOOD_LIGHT = "#a8693a"
WOOD_GLOW = "#cf9257"

# Ivory of the classic tiles and of light panels.
IVORY = "#f7f0dd"
IVORY_SHADE = "#e3d5b3"
IVORY_EDGE = "#b7a47c"

# Gold accents: rims, lettering, highlights.
GOLD = "#d6ab3c"
GOLD_LIGHT = "#f6d77e"
GOLD_DARK = "#8e6a18"

# Red accent: the main call to action and warnings.
RED = "#b8312a"
RED_LIGHT = "#dc5a4c"
RED_DARK = "#731b16"

# Dark neutral inlay of panels that carry green as well as white text.
CHARCOAL = "#2a2520"
CHARCOAL_DARK = "#14110e"

# Ink for pips and dark lettering, and pure tones for highlights and shadows.
INK = "#1c1915"
WHITE = "#ffffff"
BLACK = "#000000"

# Supporting tones that stay inside the same warm family.
SAND = "#e8cf9c"
SKY = "#9fd3dc"
# A warm grey marble, dark enough that ivory tiles stand out on it and light enough for black ones.
MARBLE_LIGHT = "#d8d1c5"
MARBLE = "#b3ab9e"
MARBLE_VEIN = "#7d7468"

# Tile sets. Each set is one real-looking family: the face colours (light edge to shaded edge), the rim,
# and the colour of the pips.
TILE_IVORY = ("#fffaf0", "#efe4c8", "#c7b58d")
TILE_BLACK = ("#3a3733", "#161412", "#050404")
TILE_JADE = ("#4fb27c", "#1f7a4c", "#0f4d2e")
TILE_BLUE = ("#4d86d6", "#1f4f9c", "#10295a")
TILE_WALNUT = ("#9a5f33", "#6a3b1c", "#b8913c")  # brass-bound, so it stands out on wooden tables

# One colour a number for the coloured-pip set, chosen to stay apart for colour-blind players too
# (each also differs in lightness).
PIP_COLOURS = {
    1: "#1d7fc4",  # blue
    2: "#2b9a47",  # green
    3: "#d1352b",  # red
    4: "#e6891a",  # orange
    5: "#7a3da5",  # purple
    6: "#0d8c8c",  # teal
}
