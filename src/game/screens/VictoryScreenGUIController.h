#pragma once

#include "engine/base/Lasting.h"
#include "engine/ui/Text.h"
#include "game/screens/FadeableGUIBase.h"
#include "game/screens/VictoryScreenGUIStars.h"
#include "game/tables/MapSettingsDatabase.h"

namespace Sylva {

/// Greets the player in the menu after a level: flies the stars in, and pays the level's light when it closes.
class VictoryScreenGUIController final : public FadeableGUIBase<VictoryScreenGUIController> {
public:
    static constexpr std::string_view TypeName = "VictoryScreenGUIController";
    static void Describe(Fields<VictoryScreenGUIController>& fields);

    static constexpr std::string_view PLACEMENT_ID = "rewardedVideo";

    /// Every completion earns the first reward; the second and the third star earn theirs only once.
    static int LightFor(const MapSettings& level, int previousStars, int stars);
    /// The light for a victory that is pending, whether or not its screen has opened yet.
    static int UnpaidLight();

    /// Prepares a showing.
    void SetupValues();
    /// Plays the video that doubles the light. Only the first press counts.
    void OnX2Click();

    /// What the class keeps for the process, made again from nothing between tests.
    struct Static {
        /// From the end of a level until its reward is paid.
        bool needShow = false;
        /// The level that has ended, and its best stars before that.
        const MapSettings* sett = nullptr;
        int previousStarCount = 0;
    };
    static Static& Statics() { return Lasting<Static>(); }

    Ref<SceneObject> BackgroundPanel;
    std::vector<Ref<RectTransform>> rays;
    std::vector<Ref<VictoryScreenGUIStars>> Stars;
    float StarStartPosMultiplier = 0;
    float StarFloatInDuration = 0;
    float StarFloatInDelay = 0;
    Vector3 StarFloatInStartScale{1, 1, 1};
    Vector3 StarFloatInEndScale{1, 1, 1};
    Ref<HerpElement> RewardValuesBase;
    Ref<SceneObject> LightContainer;
    Ref<SceneObject> LifeContainer;
    Ref<Text> LightText;
    Ref<Text> LifeText;
    Ref<SceneObject> X2Node;
    Ref<Text> X2Text;

private:
    /// Degrees a second.
    static constexpr Vector3 rotationVector{0, 0, 10};

    void OnShowFinishedVirtual() override;
    void OnHideFinishVirtual() override;

    void ShowX2Container(bool show);
    void DoubleReward();
    void AddValues();
    Routine ShowRewardAfter(float seconds);
    Routine RotateRays();

    int rewardLightValue = 0;
    int rewardLifeSlot = 0;
    bool isX2ButtonClicked = false;
    bool addValuesOnHide = true;
    RoutineHandle rayRotator;
};

} // namespace Sylva
