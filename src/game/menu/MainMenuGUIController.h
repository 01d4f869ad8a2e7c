#pragma once

#include "engine/assets/Asset.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/content/uitools/HerpElement.h"
#include "framework/runtime/behaviours/BaseBehaviour.h"
#include "game/Sylva.h"

namespace Sylva {

/// The main menu's buttons: the options, the reset and the offer of a free video.
class MainMenuGUIController final : public BaseBehaviour {
public:
    static constexpr std::string_view TypeName = "MainMenuGUIController";
    static void Describe(Fields<MainMenuGUIController>& fields);

    static MainMenuGUIController& ShowGUI();
    static void HideGUI();

    /// Shows the offer exactly while a video is ready.
    void UpdateFreeStuff();

    void OnOptionsClick();
    void OnWatchFreeVideoClick();
    /// The reset button. It asks first; a yes wipes all progress and opens the menu again, for the new player.
    void OnResetClick();
    /// Wipes all progress, and leaves the open menu as it is.
    void ResetLocalData();

    Ref<SceneObject> Freestuffbase;
    Asset<Sprite> ResetPicture;
    /// Controls that a template may leave out, as the present one does.
    Ref<HerpElement> LifeGenHerp;
    Ref<Text> levelNumber;

private:
    static inline Ref<MainMenuGUIController> currentGUI;
};

} // namespace Sylva
