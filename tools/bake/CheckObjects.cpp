/*
 * Reads each template and scene back from the baked assets and runs the check of every component
 * in it that has one, logging failures.
 */
#include "CheckObjects.h"

#include "engine/assets/Resources.h"
#include "engine/base/Format.h"
#include "engine/scene/ICheckable.h"
#include "engine/scene/ObjectReader.h"
#include "game/Sylva.h"

namespace Sylva {
namespace {

// The try block sits inside the loop, so one broken component does not hide the next. Inactive
// ones are checked too.
void CheckComponents(const std::string& file, const SceneObject& root) {
    for (ICheckable* checkable : root.GetComponentsInChildren<ICheckable>(/*includeInactive*/ true)) {
        try {
            checkable->Check();
        } catch (const std::exception& error) {
            // ICheckable offers no name here, hence the cast to Component.
            Log::Error(Format("{0}: {1}: {2}", file, dynamic_cast<Component&>(*checkable).Name(), error.what()));
        }
    }
}

} // namespace

void CheckObjects() {
    for (const std::string& file : Resources::List("Templates")) {
        Guarded([&file] { CheckComponents(file, ObjectReader::ReadTemplate(file, "root")); });
    }
    for (const std::string& file : Resources::List("Scenes")) {
        Guarded([&file] { CheckComponents(file, ObjectReader::ReadScene(file)); });
    }
}

} // namespace Sylva
