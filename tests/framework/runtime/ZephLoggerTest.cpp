/*
 * Sends messages through ZephLogger and the EngineLogger instance and checks their text and which
 * of them count as errors; a context object adds its name in brackets.
 */
#include "framework/runtime/logging/EngineLogger.h"
#include "support/EngineTest.h"

namespace Zeph {
namespace {

using testing::ElementsAre;
using Logging = EngineTest;

TEST_F(Logging, EveryKindOfMessageReachesTheLogAtItsSeverity) {
    const SceneObject* door = &SceneObject::Create("Door");
    ZephLogger::LogFormat(door, "{0} of {1}", 1, 2);
    ZephLogger::LogWarning([] { return "made on demand"; });
    ZephLogger::LogException(std::runtime_error("stuck"), door);
    EngineLogger::Instance().Log(2.5f);
    EngineLogger::Instance().LogError("plugged");

    EXPECT_THAT(Logged, ElementsAre("1 of 2 (Door)", "made on demand", "stuck (Door)", "2.5", "plugged"));
    // Of the five, the exception and LogError() count as errors; the warning does not.
    EXPECT_THAT(TakeErrors(), ElementsAre("stuck (Door)", "plugged"));
}

} // namespace
} // namespace Zeph
