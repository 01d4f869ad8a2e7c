/*
 * Calls a component's method by name, looking it up in the description of the target's type at
 * each call.
 */
#include "engine/scene/MethodCall.h"

#include "engine/base/Format.h"

namespace Engine {

void MethodCall::Describe(Fields<MethodCall>& fields) {
    fields.Add("Target", &MethodCall::Target);
    fields.Add("Method", &MethodCall::Method);
    fields.Add("Argument", &MethodCall::Argument);
}

void MethodCall::operator()(std::string_view argument) const {
    if (!Target) return;
    const MethodInfo* const method = Target->Type().Info().FindMethod(Method);
    if (!method) throw DataError(Format("unknown method \"{0}\"", Method));
    // Record gives the address of the whole object, from which the Component base may lie some way
    // off.
    method->Call(Target->Record(), argument);
}

} // namespace Engine
