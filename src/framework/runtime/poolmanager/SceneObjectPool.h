#pragma once

#include "framework/runtime/poolmanager/PoolTemplate.h"

namespace Zeph::PoolManagement {

/// The copies of one template.
template <class T>
class SceneObjectPool : public PoolTemplate<T> {
public:
    std::shared_ptr<T> Get(const SceneObject& original) {
        return this->Take([&original]() -> SceneObject& {
            SceneObject& copy = Instantiate(original);
            copy.Name = original.Name;
            return copy;
        });
    }
};

/// The pool that the pool manager keeps for each template.
class SimpleSceneObjectPool final : public SceneObjectPool<PooledSceneObject> {
public:
    /// Sees to it that at least that many free copies wait.
    void Precache(const SceneObject& original, int amount);

protected:
    std::shared_ptr<PooledSceneObject> OnCreateNew(SceneObject& copy) override;
};

} // namespace Zeph::PoolManagement
