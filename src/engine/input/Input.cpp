/*
 * Collects what the player does as it arrives and shows it to the game one frame at a time. Press,
 * Move, Release and PressKey only queue; TakeSnapshot, called once a frame, applies the queues to
 * the state that the questions read. Events that would give a finger two beginnings or endings in
 * one frame stay queued.
 */
#include "engine/input/Input.h"

#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/platform/Screen.h"

#include <vector>

namespace Engine::Input {
namespace {

const Vector2 SpaceBarSpot{0.94f, 0.68f};

struct TouchEvent {
    std::int64_t source;
    TouchPhase phase;
    Vector2 position;
};

struct State {
    State() {
        // Room enough that no ordinary frame allocates.
        constexpr std::size_t Plenty = 64;
        pendingEvents.reserve(Plenty);
        touches.reserve(Plenty);
        sources.reserve(Plenty);
    }

    std::vector<TouchEvent> pendingEvents;
    std::vector<KeyCode> pendingKeys;
    std::vector<KeyCode> keys;
    Event<KeyCode> keyGrab;
    /// The source of each touch is at the same index.
    std::vector<Touch> touches;
    std::vector<std::int64_t> sources;
};

State& Current() {
    return Lasting<State>();
}

// With fingers 0 and 2 down, the next gets 1. A finger that is over holds its number until
// AgeTouches removes it.
int LowestFreeFingerId() {
    int id = 0;
    while (std::ranges::count(Current().touches, id, &Touch::FingerId) > 0) {
        ++id;
    }
    return id;
}

void AgeTouches() {
    State& state = Current();
    // Walks backwards so that erasing does not shift entries still to be visited, and erases from
    // both lists to keep their indices matched.
    for (auto i = std::ssize(state.touches); i-- > 0;) {
        Touch& touch = state.touches[i];
        if (touch.IsOver()) {
            state.touches.erase(state.touches.begin() + i);
            state.sources.erase(state.sources.begin() + i);
        } else {
            touch.Phase = TouchPhase::Stationary;
            touch.DeltaPosition = {};
        }
    }
}

/// False when the finger has already begun or ended in this frame, so that the event must wait for the next.
bool Apply(const TouchEvent& event) {
    State& state = Current();
    const auto source = std::ranges::find(state.sources, event.source);
    if (source == state.sources.end()) {
        // An event for a finger that is not down is dropped but counts as handled; otherwise it
        // would hold up the queue for good.
        if (event.phase != TouchPhase::Began) return true;
        state.touches.push_back({LowestFreeFingerId(), TouchPhase::Began, event.position});
        state.sources.push_back(event.source);
        return true;
    }

    Touch& touch = state.touches[source - state.sources.begin()];
    // AgeTouches has already turned older beginnings into Stationary, so Began here means this
    // frame. A quick tap thus shows as Began in one frame and Ended in the next.
    if (touch.Phase == TouchPhase::Began || touch.IsOver()) return false;
    if (event.phase == TouchPhase::Moved) {
        // Several moves in a frame add up: from 10 to 13 to 18 gives a delta of 8.
        touch.DeltaPosition += event.position - touch.Position;
        touch.Position = event.position;
    }
    if (event.phase != TouchPhase::Began) touch.Phase = event.phase;
    return true;
}

} // namespace

std::span<const Touch> Touches() {
    return Current().touches;
}

bool WasKeyPressed(KeyCode key) {
    return std::ranges::count(Current().keys, key) > 0;
}

bool WasPrimaryPressed() {
    return std::ranges::any_of(Touches(),
                               [](const Touch& t) { return t.FingerId == 0 && t.Phase == TouchPhase::Began; });
}

Event<KeyCode>& KeyGrab() {
    return Current().keyGrab;
}

void Press(std::int64_t source, Vector2 position) {
    Current().pendingEvents.push_back({source, TouchPhase::Began, position});
}

void Move(std::int64_t source, Vector2 position) {
    Current().pendingEvents.push_back({source, TouchPhase::Moved, position});
}

void Release(std::int64_t source) {
    Current().pendingEvents.push_back({source, TouchPhase::Ended});
}

// Presses still waiting are forgotten, and touches already shown end as Canceled at a later
// snapshot.
void CancelTouches() {
    Current().pendingEvents.clear();
    for (const std::int64_t source : Current().sources) {
        Current().pendingEvents.push_back({source, TouchPhase::Canceled});
    }
}

void PressKey(KeyCode key) {
    Current().pendingKeys.push_back(key);
}

Vector2 SpaceBarPosition() {
    return Screen::Size() * SpaceBarSpot;
}

void TakeSnapshot() {
    State& state = Current();
    state.keys.swap(state.pendingKeys);
    state.pendingKeys.clear();
    if (!state.keyGrab.IsEmpty()) {
        // These keys are cleared afterwards, so WasKeyPressed does not report them. A key pressed
        // by a handler goes to `pendingKeys` and waits for the next frame.
        for (const KeyCode key : state.keys) {
            Guarded([&] { state.keyGrab(key); });
        }
        state.keys.clear();
    }

    AgeTouches();
    auto next = state.pendingEvents.begin();
    // Stops at the first event that must wait, even if later ones belong to other fingers, so that
    // events keep their order.
    while (next != state.pendingEvents.end() && Apply(*next)) {
        ++next;
    }
    state.pendingEvents.erase(state.pendingEvents.begin(), next);
}

} // namespace Engine::Input
