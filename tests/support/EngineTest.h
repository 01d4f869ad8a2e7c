#pragma once

#include "engine/base/Clock.h"
#include "engine/scene/Scenes.h"
#include "support/Allocations.h"

#include <gmock/gmock.h>

namespace Engine {

/// A started engine on a virtual clock, with an empty data folder. An error in the log that the test has not taken
/// fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// False when the condition is still unmet after that many seconds.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();

    /// Serves this JSON as the template of that path, and returns the template.
    static SceneObject& DefineTemplate(const std::string& path, std::string json);
    /// A new object made from the JSON of a template.
    static SceneObject& Make(std::string json);

    VirtualClock Clock;
    double FrameSeconds = 1.0 / 60;
    std::string DataFolder;
    /// Every line of the log, whatever its severity.
    std::vector<std::string> Logged;

private:
    std::vector<std::string> errors;
};

} // namespace Engine
