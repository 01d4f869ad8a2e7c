#pragma once

#include "framework/runtime/behaviours/BaseBehaviour.h"
#include "game/Sylva.h"

namespace Sylva {

/// The main menu's buttons: the options and the offer of a free video.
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
    /// Wipes all progress. The open menu stays as it is.
    void ResetLocalData();

    Ref<SceneObject> Freestuffbase;

private:
    static inline Ref<MainMenuGUIController> currentGUI;
};

} // namespace Sylva
