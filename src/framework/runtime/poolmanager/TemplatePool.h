#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Zeph.h"

namespace Zeph {

/// Pools copies of an object that sits in the scene. They stand beside it, in the order they were handed out.
class TemplatePool {
public:
    static constexpr std::string_view TypeName = "TemplatePool";
    static void Describe(Fields<TemplatePool>& fields) { fields.Add("Template", &TemplatePool::Template); }

    /// The first T of an active copy, or null. The template itself is the first to be handed out.
    template <class T>
    T* Get() {
        return Take().GetComponent<T>();
    }

    void Release(SceneObject& element);
    void Release(const Component& element) { Release(element.GetSceneObject()); }
    /// Takes back every copy that is out.
    void Reset();

    const std::vector<Ref<SceneObject>>& GetUsedElements() const { return m_InUseStack; }
    /// The template is not counted as a copy.
    int countAll() const { return made; }
    int countActive() const { return made - countInactive(); }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }

    Ref<SceneObject> Template;

private:
    void Init();
    SceneObject& CreateNew();
    SceneObject& Take();

    std::vector<Ref<SceneObject>> m_Stack;
    std::vector<Ref<SceneObject>> m_InUseStack;
    bool _initialized = false;
    int made = 0;
};

} // namespace Zeph
