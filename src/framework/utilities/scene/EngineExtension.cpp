/*
 * Looks the method up before touching the button, so a failed call leaves the old listener in
 * place.
 */
#include "framework/utilities/scene/EngineExtension.h"

#include "engine/base/Format.h"

namespace Zeph {

void EngineExtension::SetButtonPersistentListener(Button& button, Component& methodParent, std::string_view method,
                                                  std::optional<int> number) {
    const TypeInfo& type = methodParent.Type().Info();
    if (!type.FindMethod(method)) throw std::invalid_argument(Format("{0} has no method {1}.", type.Name, method));
    // Replaces whatever listener was set; the number is kept as text.
    button.OnClick = {methodParent, std::string(method), number ? ToText(*number) : ""};
}

} // namespace Zeph
