#pragma once

#include "engine/physics/Contacts.h"
#include "engine/physics/ConvexPiece.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

class PhysicsBody2D;
class PlacedCollider;
class SimulatedBody;

/// A shape that physics knows of. It follows its transform, scale included, and belongs to the nearest body at or
/// above its object. Without one it stands still; when an animation moves it, it pushes and carries what is on it.
class Collider2D : public Component {
public:
    static constexpr std::string_view TypeName = "Collider2D";
    static void Describe(Fields<Collider2D>& fields);

    Collider2D();
    ~Collider2D() override;

    /// A trigger stops nothing and only reports overlaps.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);
    /// The middle of the shape in its object's space.
    Vector2 Offset() const { return offset; }

    /// The layer of its object.
    int Layer() const;
    /// Null when it belongs to no body.
    Ref<PhysicsBody2D> AttachedBody() const;
    Bounds WorldBounds() const;

protected:
    /// Takes the shape's own space to a plane: where the origin goes, and what becomes of the two axes.
    struct Mapping {
        Vector2 operator()(Vector2 point) const { return Origin + Right * point.x + Up * point.y; }

        Vector2 Origin, Right, Up;
    };

    virtual void AppendPieces(const Mapping& map, std::vector<ConvexPiece>& pieces) const = 0;
    void NoteShapeChanged();

private:
    friend class PhysicsBody2D;
    friend class PlacedCollider;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnTransformChanged() override;

    /// Leaves its body now, and looks for one again before the next step or query.
    void Reattach();
    SimulatedBody* FindBody() const;
    /// The shape in the space that `toSpace` leads to from its object's. Valid until the next call.
    std::span<const ConvexPiece> Pieces(const Matrix4& toSpace) const;

    bool trigger = false;
    Vector2 offset{0, 0};
    std::unique_ptr<PlacedCollider> placed;
};

/// A rectangle.
class BoxCollider2D final : public Collider2D {
public:
    static constexpr std::string_view TypeName = "BoxCollider2D";
    static void Describe(Fields<BoxCollider2D>& fields);

    Vector2 Size() const { return size; }
    void SetSize(Vector2 value);

private:
    void AppendPieces(const Mapping& map, std::vector<ConvexPiece>& pieces) const override;

    Vector2 size{1, 1};
};

/// A circle, which grows with the larger of its object's two scales.
class CircleCollider2D final : public Collider2D {
public:
    static constexpr std::string_view TypeName = "CircleCollider2D";
    static void Describe(Fields<CircleCollider2D>& fields);

    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    void AppendPieces(const Mapping& map, std::vector<ConvexPiece>& pieces) const override;

    float radius = 0.5f;
};

/// A rectangle whose two short sides are half circles.
class CapsuleCollider2D final : public Collider2D {
public:
    static constexpr std::string_view TypeName = "CapsuleCollider2D";
    static void Describe(Fields<CapsuleCollider2D>& fields);

    /// The round ends included.
    Vector2 Size() const { return size; }
    void SetSize(Vector2 value);

private:
    void AppendPieces(const Mapping& map, std::vector<ConvexPiece>& pieces) const override;

    Vector2 size{0.5f, 1};
};

/// The inside of any outline that does not cross itself.
class PolygonCollider2D final : public Collider2D {
public:
    static constexpr std::string_view TypeName = "PolygonCollider2D";
    static void Describe(Fields<PolygonCollider2D>& fields);

    const std::vector<Vector2>& Points() const { return points; }

private:
    void AppendPieces(const Mapping& map, std::vector<ConvexPiece>& pieces) const override;

    std::vector<Vector2> points;
};

} // namespace Engine
