/*
 * Runs a sheet's life: Awake makes it invisible and grabs the keys, Update fades it in, and after
 * Close the same Update fades it out and destroys it.
 */
#include "framework/services/desktop/SystemSheet.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

namespace Zeph {

void SystemSheet::Describe(Fields<SystemSheet>& fields) {
    fields.Add("group", &SystemSheet::group).Add("fadeSeconds", &SystemSheet::fadeSeconds);
}

void SystemSheet::Awake() {
    Scenes::DontDestroyOnLoad(GetSceneObject());
    group->Alpha = 0;
    Input::KeyGrab().Add(*this, [this](KeyCode key) {
        if (key == KeyCode::Escape) OnBackPressed();
    });
}

void SystemSheet::Close() {
    isOpen = false;
    group->BlocksRaycasts = false;
    Input::KeyGrab().Remove(*this);
}

void SystemSheet::Update() {
    const float step = Time::UnscaledDeltaTime() / fadeSeconds;
    // With a fade of 0.2 seconds, a frame of 0.05 moves alpha by about 0.25. Clamping ends at
    // exactly 0, which the equality test below needs.
    group->Alpha = Clamp01(group->Alpha + (isOpen ? step : -step));
    if (!isOpen && group->Alpha == 0) Destroy(GetSceneObject());
}

} // namespace Zeph
