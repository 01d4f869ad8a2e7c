"""The message popup, the reward popup and the claim panel."""

from _kit import button, close_button, holder, label, part, picture, playing, sized
from templates import save_template

NUMBER = dict(size=56, minSize=0, wraps=False, color="#ffffffff", shadow="#06142e99")
POP = playing(0.3, {"scale": [[0, [0.7, 0.7, 1]], [0.3, [1, 1, 1]]]}, ease="Back")


def popup(controller, fields, width, height, children, title=None, dim="#030a1aff"):
    heading = {"components": {"LanguageText": {"key": title}}} if title else {"active": False}
    panel = part("Panel", "Panel", 0, 0, sized(width, height, **POP), children=children,
                 overrides={"Title": heading, "Sprig": {"active": bool(title)}})
    return {"active": False, "components": {"RectTransform": {"stretch": [1, 1]}, controller: fields},
            "children": [part("Dim", "Dim", 0, 0, {"Image": {"color": dim}}), panel]}


def shine(y, size):
    """Slowly turning rays, to go behind a prize."""
    turning = playing(30, {"angle": [[0, 0], [30, -360]]}, loop=True, ease="Linear")
    return holder("Shine", 0, y, [picture("Rays", "ui/rays", 0, 0, size, color="#ffd36a70", components=turning),
                                  picture("Glow", "ui/glow", 0, 0, size, color="#ffe9a880")])


def floating(y):
    return playing(2.4, {"position.y": [[0, y - 4], [1.2, y + 4]]}, loop=True)


def offer(suffix):
    """A number with its picture on the right."""
    return holder(f"Offer{suffix}", 0, 0, [holder("Middle", -30, 0, [
        label(f"Amount{suffix}", 0, 0, 64, 70, **NUMBER), picture(f"Picture{suffix}", "shop/light", 67, 0, 68)])],
        sized(170, 70))


def prize(suffix, x):
    """A large picture with its number below."""
    return holder(f"Prize{suffix}", x, 0, [picture(f"Picture{suffix}", "shop/light", 0, 0, 170, components=floating(0)),
                                           label(f"Amount{suffix}", 0, -112, 160, 70, **NUMBER)])


save_template("PopupGUI", popup(
    "PopupGUIController",
    {"Description": "Description", "ButtonText": "OK/Label", "DescriptionImage": "Picture", "bgdim": "Dim"}, 560, 430, [
        picture("Glow", "ui/glow", 0, 96, 230, color="#8fdcf050"),
        picture("Picture", "shop/no-video", 0, 96, 160),
        label("Description", 0, -36, 480, 90, "popup_description_notenough", size=30),
        button("MainButton", "OK", 0, -138, 280, "PopupGUIController.OnOKButtonClick", "popup_button_ok"),
        close_button("Dismiss", "PopupGUIController.OnHideButtonClick"),
    ]))

save_template("RewardGUI", popup(
    "RewardGUIController", {
        "Title": "Title", "RewardDescription": "Description", "ButtonText": "Claim/Label", "BoxImage": "Box",
        "RewardAmount": "Amount", "RewardImage": "Picture", "RewardAmount2": "Amount2", "RewardImage2": "Picture2",
        "RewardAdditionalDetails": "Offer2", "bgdim": "Dim"},
    640, 600, [
        shine(60, 310),
        picture("Box", "shop/gift", 0, 64, 216, components=floating(64)),
        holder("Offers", 0, -78, [offer(""), offer("2")], sized(400, 70, HorizontalLayoutGroup={})),
        label("Description", 0, -144, 560, 44, "rewardbox_description_claim"),
        button("MainButton", "Claim", 0, -222, 300, "RewardGUIController.ClaimReward", "claim"),
        close_button("Close", "RewardGUIController.DismissReward"),
    ], title="rewardbox_title_surprisebox"))

save_template("PurchaseSuccessPanel", popup(
    "PurchaseSuccessController", {
        "RewardInfo": "Prize", "RewardImage": "Picture", "RewardAmountText": "Amount", "RewardInfoCombo": "Combo",
        "RewardImage1": "Picture1", "RewardAmountText1": "Amount1", "RewardImage2": "Picture2",
        "RewardAmountText2": "Amount2"},
    560, 520, [
        shine(30, 380),
        holder("Prizes", 0, 44,
               [prize("", 0), holder("Combo", 0, 0, [prize("1", -100), prize("2", 100)], active=False)]),
        button("MainButton", "Collect", 0, -182, 300, "PurchaseSuccessController.OnClaimClick", "claim"),
    ], title="reward_earned", dim="#030a1ab3"))
