#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Sylva.h"
#include "game/tables/VantroGames.h"

namespace Sylva {

/// One game in the cross-promotion list. A press opens its store page, and the first ever earns light.
class VantroGamesElementGUI final : public Component {
public:
    static constexpr std::string_view TypeName = "VantroGamesElementGUI";
    static void Describe(Fields<VantroGamesElementGUI>& fields);

    static constexpr int RewardAmount = 100;

    static Vector3 GetScale(bool isOn) { return Vector3(isOn ? 1 : 0); }

    void Setup(const VantroGame& item);
    void Setup(const VantroGame& item, bool completed);
    /// Shows a tick, or the reward that still waits.
    void ChangeCompletedState(bool completed);
    void OnClick();
    void AddCurrency();

    Ref<Image> BackgroundImage;
    Ref<Text> RewardText;
    Ref<SceneObject> RewardSprite;
    Ref<SceneObject> TickSprite;
    Ref<SceneObject> Outline;

private:
    VantroGame currentItem;
    bool isCompleted = false;
};

} // namespace Sylva
