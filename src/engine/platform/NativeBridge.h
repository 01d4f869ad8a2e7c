#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

/// A class of the platform's side, whose static methods take texts.
class INativeClass {
public:
    virtual ~INativeClass() = default;
    virtual void CallStatic(std::string_view method, std::span<const std::string_view> arguments) = 0;
    /// A static field as a text; empty when there is none.
    virtual std::string GetStatic(std::string_view /*field*/) { return {}; }
};

/// The way to the platform's plug-ins and back. Nothing but texts crosses it.
namespace NativeBridge {

/// Puts a class behind a name, in the place of any other.
void SetClass(std::string_view className, std::shared_ptr<INativeClass> nativeClass);

/// Both throw std::invalid_argument when no class has that name.
void CallStatic(std::string_view className, std::string_view method, std::initializer_list<std::string_view> arguments);
std::string GetStatic(std::string_view className, std::string_view field);

/// How a plug-in answers: in the next frame, the method of that name is called on the components of the named object.
void SendMessage(std::string objectName, std::string method, std::string argument);

} // namespace NativeBridge
} // namespace Engine
