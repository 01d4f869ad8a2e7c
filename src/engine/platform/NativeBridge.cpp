/*
 * A call out runs at once on the class found in one shared table, while an answer takes a routine
 * that waits a frame, finds the object by name and hands the text to its components. A plug-in may
 * therefore answer from inside the call that asked, and the answer still comes after that call.
 */
#include "engine/platform/NativeBridge.h"

#include "engine/base/Format.h"
#include "engine/platform/NativeTextures.h"
#include "engine/scene/Scenes.h"

namespace Engine::NativeBridge {
namespace {

// The transparent std::less<> lets a string_view be looked up without making a string of it.
struct Classes : std::map<std::string, std::shared_ptr<INativeClass>, std::less<>> {
    Classes() { emplace(NativeTextures::ClassName, NativeTextures::MakePlugin()); }
};

INativeClass& ClassNamed(std::string_view className) {
    const auto found = Lasting<Classes>().find(className);
    if (found == Lasting<Classes>().end()) throw std::invalid_argument(Format("No native class {0}", className));
    return *found->second;
}

// The texts are taken by value, since the routine outlives the call that starts it.
Routine Deliver(std::string objectName, std::string method, std::string argument) {
    co_await NextFrame();
    bool wasHeard = false;
    // Looked up after the wait, so an object gone by then only leaves an error in the log.
    if (const SceneObject* object = Scenes::FindObject(objectName)) {
        object->ForEachComponent<Component>([&](Component& component) {
            const MethodInfo* handler = component.Type().Info().FindMethod(method);
            if (!handler) return;
            wasHeard = true;
            handler->Call(component.Record(), argument);
        });
    }
    if (!wasHeard) Log::Error(Format("Nothing on an object named {0} takes the message {1}", objectName, method));
}

} // namespace

void SetClass(std::string_view className, std::shared_ptr<INativeClass> nativeClass) {
    Lasting<Classes>()[std::string(className)] = std::move(nativeClass);
}

void CallStatic(std::string_view className, std::string_view method,
                std::initializer_list<std::string_view> arguments) {
    ClassNamed(className).CallStatic(method, arguments);
}

std::string GetStatic(std::string_view className, std::string_view field) {
    return ClassNamed(className).GetStatic(field);
}

void SendMessage(std::string objectName, std::string method, std::string argument) {
    Scheduler::Start(Deliver(std::move(objectName), std::move(method), std::move(argument)));
}

} // namespace Engine::NativeBridge
