"""The menu's corner button with the list of our other games, and one row of that list."""

from _kit import close_button, holder, label, part, picture, sized
from templates import save_template

ROW = 640, 190
BADGE = 250, -52

corner = holder("Corner", 60, -56, [
    part("Pressable", "MoreGames", 0, 0,
         sized(73, 72, MultiImageButton={"onClick": "/:CrossPromotionGUI.OnButtonClick"}),
         children=[picture("Icon", "shop/nubb-button", 0, 2, 58)]),
], {"RectTransform": {"anchor": [0, 1]}, "HerpElement": {"Direction": "Scale", "Duration": 0.3}})

games = part("Panel", "Panel", 0, 0, sized(720, 570, HerpElement={"Direction": "Scale", "Duration": 0.22}),
             overrides={"Title": {"components": {"LanguageText": {"key": "promotion_title"}}}},
             children=[holder("Games", 0, -44, [], sized(ROW[0], 400, VerticalLayoutGroup={"spacing": 18})),
                       close_button("Close", "CrossPromotionGUI.OnPromoBackClick")])

save_template("CrossPromotionGUI", {
    "components": {"RectTransform": {"stretch": [1, 1]}, "CrossPromotionGUI": {
        "Darkness": "Dim", "ButtonHerp": "Corner", "PromoHerp": "Panel", "Content": "Games",
        "ElementTemplate": "@GUI/VantroGamesElement"}},
    "children": [corner, part("Dim", "Dim", 0, 0, {"Image": {"color": "#030a1a99"}}, active=False), games],
})

save_template("VantroGamesElement", {
    "template": "GUI/Kit/Pressable",
    "components": sized(*ROW, Image={"sprite": "shop/nubb"},
                        MultiImageButton={"onClick": "/:VantroGamesElementGUI.OnClick"},
                        VantroGamesElementGUI={"BackgroundImage": ".", "RewardText": "Amount", "RewardSprite": "Light",
                                               "TickSprite": "Tick", "Outline": "Outline"}),
    "children": [
        holder("Outline", 0, 0, [], sized(*ROW, Image={"sprite": "ui/outline", "color": "#9be38aff"})),
        holder("Badge", *BADGE, [picture("Light", "shop/light", -30, 0, 46),
                                 label("Amount", 18, 0, 60, 40, size=28, color="#ffffffff"),
                                 picture("Tick", "ui/icon_tick", 0, 0, 34, color="#9be38aff")],
               sized(116, 52, Image={"sprite": "ui/pill", "color": "#06142ec0"})),
    ],
})
