#pragma once

namespace Sylva {

class PlayerController;

/// A lesson that a trigger in a level can start.
class TutorialScript {
public:
    virtual ~TutorialScript() = default;

    virtual void OnTriggerEnter(PlayerController& player) = 0;
    virtual void CompletedTutorial() = 0;
};

} // namespace Sylva
