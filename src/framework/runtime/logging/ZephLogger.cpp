/*
 * Appends a context object's name in parentheses, so "Saved" about "Door" becomes "Saved (Door)";
 * a null context leaves the text unchanged.
 */
#include "framework/runtime/logging/ZephLogger.h"

#include "engine/scene/SceneObject.h"

namespace Zeph::ZephLogger {

std::string WithContext(std::string text, const SceneObject* context) {
    return context ? Format("{0} ({1})", text, context->Name) : text;
}

} // namespace Zeph::ZephLogger
