#include "framework/runtime/poolmanager/TemplatePool.h"

#include "framework/runtime/poolmanager/ObjectPool.h"

namespace Zeph {

void TemplatePool::Release(SceneObject& element) {
    if (!stack.empty() && stack.back() == &element) ZephLogger::LogError(DoubleReleaseError);
    stack.push_back(element);
    if (const auto listed = std::find(inUse.begin(), inUse.end(), &element); listed != inUse.end()) inUse.erase(listed);
    element.SetActive(false);
}

void TemplatePool::Reset() {
    Init();
    for (const Ref<SceneObject>& copy : std::exchange(inUse, {})) {
        copy->SetActive(false);
        stack.push_back(copy);
    }
}

void TemplatePool::Init() {
    if (!std::exchange(initialized, true) && Template) Release(*Template);
}

SceneObject& TemplatePool::CreateNew() {
    SceneObject& copy = Instantiate(*Template, Template->GetTransform().Parent());
    ++made;
    return copy;
}

SceneObject& TemplatePool::Take() {
    Init();
    if (stack.empty()) stack.push_back(CreateNew());
    SceneObject& copy = *stack.back();
    stack.pop_back();

    copy.GetTransform().SetAsLastSibling();
    inUse.push_back(copy);
    copy.SetActive(true);
    return copy;
}

} // namespace Zeph
