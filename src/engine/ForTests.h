#pragma once

/// What tests need of the engine and nothing else does: the game never calls it.
namespace Engine::ForTests {

/// Leaves the process as a test found it, so that the tests of a program can run one after another in it. Destroys
/// every scene and its objects, every routine and task, the sound device, and then every Lasting object of every
/// layer, the last made first, so that each is made again from nothing on its next use. What a process can make only
/// once (the video system, a drawing context) lives on, with all that stands on it released.
void StartAfresh();

} // namespace Engine::ForTests
