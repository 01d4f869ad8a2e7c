#pragma once

#include "support/EngineTest.h"

#include "engine/input/Input.h"
#include "framework/FrameworkComponents.h"
#include "framework/content/uitools/OverlayCanvas.h"

namespace Zeph {

/// An overlay canvas of one pixel a unit, and a finger whose positions count from the middle of the screen.
class UITest : public EngineTest {
protected:
    UITest() { RegisterFrameworkComponents(); }

    SceneObject& Show(std::string json, int layer = 0) {
        SceneObject& object = Make(std::move(json));
        object.GetTransform().SetParent(&OverlayCanvas::Get(layer, false, true).GetTransform(), false);
        RunFrames();
        return object;
    }

    void Press(Vector2 at) { Act(&Input::Press, at); }
    void Move(Vector2 to) { Act(&Input::Move, to); }
    void Release() {
        Input::Release(Finger);
        RunFrames();
    }
    void Tap(Vector2 at) {
        Press(at);
        Release();
    }

private:
    static constexpr int Finger = 7;

    void Act(void (*action)(std::int64_t, Vector2), Vector2 at) {
        action(Finger, Vector2(683, 384) + at);
        RunFrames();
    }
};

} // namespace Zeph
