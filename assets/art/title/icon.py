"""The icon of the window and of a desktop entry: Sylva with her bow."""

from heroine import portray
from svg import Picture

TILE = "M-.96 -.56V.56Q-.96 .96 -.56 .96H.56Q.96 .96 .96 .56V-.56Q.96 -.96 .56 -.96H-.56Q-.96 -.96 -.96 -.56Z"

picture = Picture(-1, -1, 1, 1, 128, texture=True)
with picture.group(clip=TILE):
    picture.cover(picture.vertical(-1, 1, "#17687c", "#123868", "#0a1a40"))
    picture.glow((0, -0.1), 1.3, "#4fd8e0", 0.8)
    with picture.group((-0.14, -1.1), scale=2.4):
        portray(picture, (0, 0), (0, 0), (-30, 20), (112, -8), lean=8, hair=6)
picture.save("icon")
