"""The shop: a grid of three by two, and the panel that fills each cell."""

from _kit import close_button, dialog, holder, label, part, picture, sized
from templates import save_template

CELL, GAP = [280, 266], 16

# It ends up on the top right panel, and from there sits on the corner of the whole shop.
close = close_button("Close", "BuyGUIController.HideGUI", position=[22, 110])
grid = sized(3 * CELL[0] + 2 * GAP, 2 * CELL[1] + GAP, GridLayoutGroup={"cellSize": CELL, "spacing": GAP})
save_template("BuyGUI",
              dialog("BuyGUIController", {"CloseButton": "Close", "PanelBase": "Offers"}, "shop_title", 948, 708,
                     [holder("Offers", 0, -46, [], grid), close]))

buy = part("MainButton", "Buy", 0, -88,
           sized(200, 66, MultiImageButton={"onClick": "/:BuyPanelController.Purchase"},
                 HorizontalLayoutGroup={"padding": [40, 4, 40, 0]}),
           overrides={"Icon": {"components": {"Image": {"color": "#ffffffff"}, "LayoutElement": {}}}})
save_template("BuyPanel", holder("BuyPanel", 0, 0, [
    picture("Picture", "shop/light", 0, 58, 250, 142),
    label("Description", 0, -30, 256, 36, size=26, color="#ffffffff"),
    buy,
], sized(*CELL, Image={"sprite": "shop/panel-blue"}, BuyPanelController={
    "Description": "Description", "RewardItemImage": "Picture", "BuyPanelImage": ".", "PurchaseButton": "Buy",
    "BuyButtonText": "Buy/Label", "BuyButtonImage": "Buy/Icon"})))
