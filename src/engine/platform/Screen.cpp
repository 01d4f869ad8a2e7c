/*
 * Keeps what is known of the display in one shared State, which the window fills with measured
 * values; nothing here touches the display itself.
 */
#include "engine/platform/Screen.h"

#include "engine/base/Lasting.h"

namespace Engine::Screen {
namespace {

struct State {
    int width = DefaultWidth;
    int height = DefaultHeight;
    int refreshRate = 60;
    bool keepsAwake = false;
};

} // namespace

int Width() {
    return Lasting<State>().width;
}

int Height() {
    return Lasting<State>().height;
}

Vector2 Size() {
    return {Width(), Height()};
}

// A side is never less than 1 pixel, so SetSize(0, 0) gives a picture of 1 by 1.
void SetSize(int width, int height) {
    Lasting<State>().width = std::max(width, 1);
    Lasting<State>().height = std::max(height, 1);
}

int RefreshRate() {
    return Lasting<State>().refreshRate;
}

void SetRefreshRate(int rate) {
    Lasting<State>().refreshRate = rate;
}

bool KeepsAwake() {
    return Lasting<State>().keepsAwake;
}

void SetKeepsAwake(bool keepsAwake) {
    Lasting<State>().keepsAwake = keepsAwake;
}

} // namespace Engine::Screen
