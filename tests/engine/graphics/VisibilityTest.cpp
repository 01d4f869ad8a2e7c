/*
 * Checks which renderers count as seen as the camera and objects move, and how particle systems
 * emit, move and end. Frames are run without a picture in the visibility tests, so the changes
 * must come from the frames themselves. Results are gathered as short strings of plus and minus
 * signs or as particle counts.
 */
#include "GraphicsTest.h"

#include "engine/graphics/ParticleSystem.h"

namespace Engine {
namespace {

using Visibility = GraphicsTest;
using Particles = GraphicsTest;

// Writes what it hears to a static string, which outlives the component, so the minus sent while
// its object is destroyed can still be read.
struct Watcher : Component, IVisibilityListener {
    static constexpr std::string_view TypeName = "Watcher";

    void OnBecameVisible() override { Heard += '+'; }
    void OnBecameInvisible() override { Heard += '-'; }

    static inline std::string Heard;
};

TEST_F(Visibility, ListenersHearEveryChangeOnceWithoutDrawing) {
    SceneObject& object = MakeSquares(R"({"position": [300, 0], "components": {"SpriteRenderer": {"size": [6, 1]}}})");
    object.AddComponent<Watcher>();
    const auto heardAfterAFrame = [&] {
        RunFrames(2);
        // Hands over the signs and clears them, so each check sees only what came since the last
        // one.
        return std::exchange(Watcher::Heard, "");
    };

    // The sprite is 6 wide at x = 300, so its left edge is at 297. The view reaches 10 units to
    // the right: to 296.9 here, and to 297.1 after the next move.
    Eye.GetTransform().SetPosition({286.9f, 0, -9});
    EXPECT_EQ(heardAfterAFrame(), "");
    Eye.GetTransform().SetPosition({287.1f, 0, -9});
    EXPECT_EQ(heardAfterAFrame(), "+");
    object.GetTransform().SetPosition({-500, 0, 0});
    EXPECT_EQ(heardAfterAFrame(), "-");
    object.GetTransform().SetPosition({290, 0, 0});
    EXPECT_EQ(heardAfterAFrame(), "+");
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(heardAfterAFrame(), "-+");
    Destroy(object);
    EXPECT_EQ(heardAfterAFrame(), "-");
}

TEST_F(Visibility, AViewInPerspectiveSeesEveryRendererThatIsLeftHoweverTheOthersWent) {
    Eye.Orthographic = false;
    std::vector<SpriteRenderer*> renderers;
    for (int x = -4; x <= 4; x += 2) {
        SceneObject& square = MakeSquares(R"({"components": {"SpriteRenderer": {}}})");
        square.GetTransform().SetPosition({x, 0, 0});
        renderers.push_back(square.GetComponent<SpriteRenderer>());
    }
    const auto seen = [&] {
        RunFrames(2);
        std::string shown;
        for (const SpriteRenderer* renderer : renderers) {
            // A blank stands for a destroyed renderer, so the places of the others do not shift.
            shown += renderer ? (renderer->IsVisible() ? '+' : '-') : ' ';
        }
        return shown;
    };

    EXPECT_EQ(seen(), "+++++");
    // The first and the last leave the list by either end, and one in the middle is switched off and on.
    renderers[0]->SetEnabled(false);
    renderers[4]->GetSceneObject().SetActive(false);
    renderers[2]->SetEnabled(false);
    EXPECT_EQ(seen(), "-+-+-");
    renderers[2]->SetEnabled(true);
    Destroy(renderers[1]->GetSceneObject());
    // The pointer is dead after Destroy, and seen would follow it.
    renderers[1] = nullptr;
    EXPECT_EQ(seen(), "- ++-");
    renderers[4]->GetSceneObject().SetActive(true);
    renderers[0]->SetEnabled(true);
    EXPECT_EQ(seen(), "+ +++");
}

TEST_F(Visibility, ARunThroughTheWorldAllocatesNothing) {
    for (int x = 0; x < 100; x += 2) {
        SceneObject& object = MakeSquares(R"({"components": {"SpriteRenderer": {}, "ParticleSystem": {"rate": 20}}})");
        object.GetComponent<ParticleSystem>()->Picture = Square;
        object.GetTransform().SetPosition({x, 0, 0});
    }
    Make(R"({"components": {"TrailRenderer": {}}})").GetTransform().SetParent(&Eye.GetTransform());
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Eye.GetTransform().SetPosition(Eye.GetTransform().Position() + Vector3(0.2f, 0, 0));
            RunFrames();
            Graphics::Prepare();
        }
    };
    // Allocations made in the first frames are allowed. The 400 counted frames move the camera 80
    // units, so sprites and particle systems keep entering and leaving the view.
    run(2);
    EXPECT_EQ(AllocationsDuring([&] { run(400); }), 0u);
}

TEST_F(Particles, ABurstFliesOutAndEnds) {
    auto& system = *Make(R"({"components": {"ParticleSystem": {"looping": false, "duration": 0.1, "burst": 5,
        "speed": [4, 4], "direction": 0, "spread": 0, "size": [1, 1], "gravity": [0, -16]}}})")
                        .GetComponent<ParticleSystem>();
    system.Picture = Square;
    RunSeconds(0.5);
    EXPECT_EQ(system.ParticleCount(), 5);
    // After half a second at speed 4 the particles are at x = 2, and gravity has pulled them down
    // by 16 * 0.5 * 0.5 / 2 = 2.
    EXPECT_EQ(ColorAt(2, -2), "999");
    EXPECT_EQ(ColorAt(0, 0), "000");

    RunSeconds(0.6);
    EXPECT_FALSE(system.IsPlaying());
    system.Play();
    RunFrames();
    EXPECT_EQ(system.ParticleCount(), 5);
}

TEST_F(Particles, AStreamIsTheSameInAndOutOfSightAndObeysItsSwitches) {
    auto& near = *Make(R"({"components": {"ParticleSystem": {"rate": 10}}})").GetComponent<ParticleSystem>();
    auto& far = Instantiate(near);
    far.GetTransform().SetPosition({900, 0, 0});
    RunSeconds(7.05);
    // One particle comes every 0.1 s and lives for a second, so those from 6.1 s to 7.0 s are
    // left. Stopping between two births keeps the count clear of rounding.
    EXPECT_EQ(near.ParticleCount(), 10);
    EXPECT_EQ(far.ParticleCount(), 10);

    far.SetEmissionEnabled(false);
    near.Simulate(0.25f);
    RunSeconds(0.5);
    // At 7.55 s, with no new ones, only those born from 6.6 s to 7.0 s remain.
    EXPECT_EQ(far.ParticleCount(), 5);
    // Simulate starts over and stops at 0.25 s, after births at 0, 0.1 and 0.2 s.
    EXPECT_EQ(near.ParticleCount(), 3) << "a simulated system ignores the clock";
}

} // namespace
} // namespace Engine
