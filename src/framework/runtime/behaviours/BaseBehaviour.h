#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "framework/Zeph.h"

namespace Zeph {

/// The base of nearly every behaviour. Subclasses wake in `ZephAwake`.
class BaseBehaviour : public Component {
public:
    // The engine's own lookups are already one pointer away, so there is nothing to keep.
    Transform& cachedTransform() const { return GetTransform(); }
    SceneObject& cachedSceneObject() const { return GetSceneObject(); }

    void Awake() final { ZephAwake(); }
    void OnDisable() override { HandleDisable(); }
    void OnDestroy() override { HandleDestroy(); }

    virtual void ZephAwake() {}
    /// What the framework's bases do on being disabled and destroyed. An override calls its base.
    virtual void HandleDisable() {}
    virtual void HandleDestroy() {}
};

} // namespace Zeph
