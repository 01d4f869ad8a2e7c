#pragma once

#include "engine/base/Recycler.h"
#include "engine/base/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

/// Owns a set of objects, which go when it is unloaded. See Scenes.
class Scene final : public Referable {
public:
    Scene(std::string name, int buildIndex, bool isLive = true);
    ~Scene() override;

    const std::string& Name() const { return name; }
    /// Its place in the scene table, or -1.
    int BuildIndex() const { return buildIndex; }
    /// False for the scene that stores templates, whose objects are never active.
    bool IsLive() const { return isLive; }

    const RecycledVector<std::unique_ptr<SceneObject>>& Roots() const { return roots; }

private:
    friend class SceneObject;

    std::string name;
    int buildIndex;
    bool isLive;
    RecycledVector<std::unique_ptr<SceneObject>> roots;
};

} // namespace Engine
