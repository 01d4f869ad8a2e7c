/*
 * Starts an engine for each test and shuts it down after, with a folder and a log sink of its own.
 * Time passes only as frames are run: each advances the clock first and then runs the engine's
 * frame.
 */
#include "support/EngineTest.h"

#include "engine/Application.h"
#include "engine/EngineComponents.h"
#include "engine/FrameLoop.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Templates.h"

#include <filesystem>

namespace Engine {

EngineTest::EngineTest() : DataFolder(std::filesystem::temp_directory_path() / "sylva-test-XXXXXX") {
    // mkdtemp writes the real name over the X's, so DataFolder names the new folder from here on.
    if (!mkdtemp(DataFolder.data())) throw std::runtime_error("Cannot make " + DataFolder);
    Paths::SetPersistentData(DataFolder);
    // Set before the engine starts, so that errors of the start count too.
    Log::SetSink([this](Log::Severity severity, std::string_view message) {
        Logged.emplace_back(message);
        if (severity == Log::Severity::Error) errors.emplace_back(message);
    });
    RegisterEngineComponents();
    Application::Start(Clock, 1);
}

EngineTest::~EngineTest() {
    Application::Shutdown();
    // Comes after the shutdown, whose errors still count, and before the members that the sink
    // writes to are gone.
    Log::SetSink({});
    EXPECT_THAT(errors, testing::IsEmpty());
    std::error_code ignored;
    std::filesystem::remove_all(DataFolder, ignored);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Clock.Advance(FrameSeconds);
        RunFrame();
    }
}

void EngineTest::RunSeconds(double seconds) {
    // Rounds to whole frames: 0.5 seconds at 60 frames a second is 30, even if the division falls
    // just short.
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (const double end = Clock.Now() + seconds; !condition(); RunFrames()) {
        if (Clock.Now() >= end) return false;
    }
    return true;
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(errors, {});
}

SceneObject& EngineTest::DefineTemplate(const std::string& path, std::string json) {
    Resources::Provide("Templates/" + path + ".json", std::move(json));
    return Templates::Get(path);
}

SceneObject& EngineTest::Make(std::string json) {
    // Shared by all tests of the process, so no two calls use the same path.
    static int count = 0;
    return Instantiate(DefineTemplate("Made/" + std::to_string(++count), std::move(json)));
}

} // namespace Engine
