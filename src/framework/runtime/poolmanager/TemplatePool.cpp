/*
 * Hands out copies of a scene object from a stack, the latest released first, and lists those in
 * use so that Reset can take them back. Init runs on the first Take or Reset and puts the template
 * itself on the stack.
 */
#include "framework/runtime/poolmanager/TemplatePool.h"

#include "framework/runtime/poolmanager/ObjectPool.h"

namespace Zeph {

void TemplatePool::Release(SceneObject& element) {
    if (!m_Stack.empty() && m_Stack.back() == &element) ZephLogger::LogError(DoubleReleaseError);
    m_Stack.push_back(element);
    if (const auto listed = std::find(m_InUseStack.begin(), m_InUseStack.end(), &element);
        listed != m_InUseStack.end()) {
        m_InUseStack.erase(listed);
    }
    element.SetActive(false);
}

void TemplatePool::Reset() {
    Init();
    // The member list is emptied before the loop, which walks its own copy and is not disturbed by
    // changes to the member.
    for (const Ref<SceneObject>& copy : std::exchange(m_InUseStack, {})) {
        copy->SetActive(false);
        m_Stack.push_back(copy);
    }
}

void TemplatePool::Init() {
    if (!std::exchange(_initialized, true) && Template) Release(*Template);
}

SceneObject& TemplatePool::CreateNew() {
    SceneObject& copy = Instantiate(*Template, Template->GetTransform().Parent());
    ++made;
    return copy;
}

SceneObject& TemplatePool::Take() {
    Init();
    if (m_Stack.empty()) m_Stack.push_back(CreateNew());
    // This refers to the scene object, not to the stack slot, so it outlives the pop.
    SceneObject& copy = *m_Stack.back();
    m_Stack.pop_back();

    copy.GetTransform().SetAsLastSibling();
    m_InUseStack.push_back(copy);
    copy.SetActive(true);
    return copy;
}

} // namespace Zeph
