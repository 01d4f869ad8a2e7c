#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A call of a method that a component lists in its description. A template writes it as "Object:Type.Method" or
/// "Object:Type.Method(argument)".
struct MethodCall {
    static constexpr std::string_view TypeName = "MethodCall";
    static void Describe(Fields<MethodCall>& fields);

    /// Does nothing once the target is gone.
    void operator()() const { (*this)(Argument); }
    void operator()(std::string_view argument) const;

    Ref<Component> Target;
    std::string Method;
    std::string Argument;
};

} // namespace Engine
