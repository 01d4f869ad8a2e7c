#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/FadeableGUIBase.h"
#include "game/tables/MapSettingsDatabase.h"
#include "game/tables/Shop.h"

namespace Sylva {

/// After a death past a checkpoint: go on from there for a life and some light or for a video, start over, or leave.
class OutOfLivesGUIController final : public FadeableGUIBase<OutOfLivesGUIController> {
public:
    static constexpr std::string_view TypeName = "OutOfLivesGUIController";
    static void Describe(Fields<OutOfLivesGUIController>& fields);

    /// The light that going on costs: none at the first checkpoint, and the full price at the last.
    static int PriceAt(int checkpoint, int lastCheckpoint, int fullPrice);

    void Init(const MapSettings& settings);

    void OnRestartClick();
    /// Pays with a life and light.
    void OnRefillAllClick();
    /// Pays with a video.
    void OnRefillXClick();
    /// Leaves for the main menu.
    void OnHideClick();

    void OnVideoSuccess();
    void OnVideoFail();

    Ref<Button> bt_Restart;
    Ref<Button> bt_RefillAll;
    Ref<Button> bt_RefillVideo;
    Ref<Text> ool_RefillXLives;
    Ref<Text> ool_RefillAllLivesPrice;
    Ref<Image> ool_RefillAllLivesImage;
    Ref<Text> ool_RefillAllLivesLifePrice;
    Ref<Image> ool_RefillAllLivesLifeImage;

    int RefillPrice = 0;

private:
    void OnBeforeShow() override;

    void ShowPrice();
    void showGetMorePopup(BuyRewardType type);

    MapSettings currentMapSetting;
};

} // namespace Sylva
