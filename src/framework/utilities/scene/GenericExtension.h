#pragma once

#include "engine/base/Ref.h"
#include "framework/Zeph.h"

#include <functional>
#include <string>

/// Small conveniences for values of any type.
namespace Zeph::GenericExtension {

template <class T, class Action>
void After(T&& obj, Action action) {
    std::invoke(action, std::forward<T>(obj));
}

/// "null" for a pointer or an optional that is not set, or else "not null". A Ref whose object has died is still set.
template <class T>
std::string PrintIsNull(const T& nullableObject) {
    bool isSet = true;
    if constexpr (requires { nullableObject.Id(); }) {
        isSet = nullableObject.Id() != ObjectId{};
    } else if constexpr (requires { *nullableObject; }) {
        isSet = static_cast<bool>(nullableObject);
    }
    return isSet ? "not null" : "null";
}

/// The name of a scene object or a component, or "null" when it is gone.
template <class T>
std::string NameOrNull(const Ref<T>& nullableObject) {
    return nullableObject ? std::invoke(&T::Name, *nullableObject) : "null";
}

} // namespace Zeph::GenericExtension
