#pragma once

#include "engine/ui/UIBehaviour.h"
#include "framework/Zeph.h"

namespace Zeph {

/// Makes an element breathe in scale, evenly on both axes, about the width it started with.
class UIPulsing final : public UIBehaviour {
public:
    static constexpr std::string_view TypeName = "UIPulsing";
    static void Describe(Fields<UIPulsing>& fields);

    /// The share by which it shrinks and grows.
    float Amp = 0.05f;
    /// One breath takes pi over this many seconds.
    float Speed = 3;
    bool Unscaled = false;
    /// Lets its canvas groups switch it off while they are not interactable.
    bool CanCanvasOverride = false;

private:
    void Awake() override { OriginalSize = GetTransform().LocalScale(); }
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { GetTransform().SetLocalScale(OriginalSize); }
    void OnCanvasGroupChanged() override;

    Vector3 size{1, 1, 1};
    Vector3 OriginalSize;
    Vector3 FromSize;
    Vector3 ToSize;
};

} // namespace Zeph
