"""The game's typefaces, taken from Debian's font packages."""
FONTS = {
    "display": "/usr/share/fonts/opentype/lobstertwo/LobsterTwo-Bold.otf",
    "body": "/usr/share/fonts/truetype/lato/Lato-Regular.ttf",
    "bold": "/usr/share/fonts/truetype/lato/Lato-Bold.ttf",
    "caption": "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf",
}
