"""The parts of the HUD's progress bar. An anchor x of 0 is the level's start, and 1 its gate."""

from templates import node, save_template

BAR = {"stretch": [1, 0], "size": [0, 9]}


def picture(name, sprite, rect, color="#ffffffff", **settings):
    image = {"sprite": sprite, "color": color, "keepsBorders": sprite == "ui/bar"}
    return node(name, {"RectTransform": rect, "Image": image}, **settings)


save_template("ProgressBarBg", picture("ProgressBarBg", "ui/bar", {**BAR, "size": [4, 13]}, "#06142e99"))
save_template("ProgressBar", picture("ProgressBar", "ui/bar", {**BAR, "pivot": [0, 0.5]}, "#ffdd85ff", scale=[0, 1]))
save_template("ProgressItem", picture("ProgressItem", "ui/marker_tree", {"size": [26, 26]}))
save_template("ProgressSylva", picture("ProgressSylva", "ui/glow", {"anchor": [0, 0.5], "size": [60, 60]}, "#d6fbffff",
                                       children=[picture("Dot", "ui/dot", {"size": [18, 18]})]))
