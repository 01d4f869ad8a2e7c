/*
 * Turns saved progress into the look of the planet: which gates stand and how far the darkness
 * reaches. SetupGatesInternal limits the saved count and stores it in completedLevels, from which
 * the darkness, the props and the test for a freed planet are worked out.
 */
#include "game/menu/MainMenuController.h"

#include "engine/base/Format.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Physics3D.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "game/app/AppController.h"
#include "game/menu/PlanetProp.h"
#include "game/save/SylvaDataController.h"

namespace Sylva {
namespace {

constexpr int LevelCount = AppController::MAXIMUM_AVAILABLE_LEVELS;
/// The darkness mesh is modelled in tenths of world units.
constexpr float MeshUnit = 0.1f;

} // namespace

int MainMenuController::OpenLevelCount() {
    // With 0 completed this gives 1, with 4 it gives 5. The clamp before the addition keeps the
    // result at LevelCount when all are done.
    return std::clamp(SylvaDataController::GetCompletedLevels(), 0, LevelCount - 1) + 1;
}

bool MainMenuController::IsPlanetFreed() const {
    // completedLevels never exceeds the last gate's index, so this needs a gate for every level
    // besides gate 0.
    return completedLevels >= LevelCount;
}

Vector3 MainMenuController::CenterOf(const Transform& gate) {
    return gate.TransformPoint(Ref(gate.GetComponent<BoxCollider3D>())->Center);
}

void MainMenuController::SetupGatesInternal() {
    const int saved = SylvaDataController::GetCompletedLevels();
    const int lastGate = static_cast<int>(Gates.size()) - 1;
    completedLevels = std::clamp(saved, 0, lastGate);
    ZephLogger::Log(Format("Sylva completed levels: {0}, gates len: {1}", saved, lastGate));

    const int next = completedLevels + 1;
    for (int level = 0; level <= lastGate; ++level) {
        // With 2 levels completed, gates 0 to 3 stand: the start, the two completed and the next.
        Gates[level]->GetSceneObject().SetActive(level <= std::min(next, LevelCount));
    }
    // The next gate stands, but without its particles. The bound also keeps the index valid when
    // next lies past the last gate.
    if (next < std::min(lastGate - 1, LevelCount)) {
        Ref(Gates[next]->GetSceneObject().GetComponentInChildren<ParticleSystem>())->SetEmissionEnabled(false);
    }
}

void MainMenuController::UpdateMaterial() {
    // Every step of a drag comes here, and the light changes only with the gates.
    if (litLevels == completedLevels) return;
    // litLevels starts out empty, which equals no count, so the first call always does the work.
    litLevels = completedLevels;

    std::vector<Vector3> lights;
    for (int level = 0; level <= completedLevels; ++level) {
        lights.push_back(CenterOf(*Gates[level]) * MeshUnit);
    }
    // With Range 20 and Blend 5, a distance of 0.25 gives 0 and 0.3 gives 1, so full darkness
    // begins 3 world units from the nearest light. Closer points give negative values, which the
    // props clamp to 0.
    const auto darknessAt = [&](Vector3 point) {
        float nearest = Infinity;
        for (const Vector3& light : lights) {
            nearest = std::min(nearest, glm::distance(point, light));
        }
        return std::min(nearest * Range - Blend, 1.0f);
    };

    std::vector<Color> colors;
    for (const Vector3& vertex : darknessMeshFilter->SharedMesh()->Vertices) {
        colors.push_back(Color::White().WithAlpha(darknessAt(vertex)));
    }
    darknessMeshFilter->SetColors(colors);

    GetSceneObject().ForEachComponentInChildren<PlanetProp>(true, [&](PlanetProp& prop) {
        prop.Gloom = IsPlanetFreed() ? 0 : Clamp01(darknessAt(prop.GetTransform().Position() * MeshUnit));
    });
}

} // namespace Sylva
