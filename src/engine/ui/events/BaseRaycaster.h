#pragma once

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine {

/// Tells the event system what lies under a pointer.
class BaseRaycaster : public UIBehaviour {
public:
    /// The front-most of all that the enabled raycasters find at a screen point; without an object if that is nothing.
    static RaycastResult FrontMost(Vector2 position);

    virtual void Raycast(Vector2 position, std::vector<RaycastResult>& results) = 0;

    /// The results of a raycaster with higher priorities lie in front. The sort order counts first.
    virtual int SortOrderPriority() const { return std::numeric_limits<int>::min(); }
    virtual int RenderOrderPriority() const { return std::numeric_limits<int>::min(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
