/*
 * Copies an object with all its components and children in two passes. The first builds the tree
 * in the template store and notes which copy belongs to which original; the second copies the
 * values and turns references within the hierarchy towards the copies. The finished tree is then
 * moved to its scene, posed if asked, and only then are its hooks run.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"

namespace Engine {
namespace {

/// Copies a hierarchy among the templates, where no hook can see it half made.
class Copier {
public:
    explicit Copier(const SceneObject& original) : root(CopyObject(original, nullptr)) {
        // Needs the complete list of pairs, since a component may refer to a child that was copied
        // after it.
        for (const auto& [from, to] : components) {
            CopyValue(from->Type().Info(), to->Record(), from->Record());
        }
    }

    /// What lies outside the hierarchy is its own counterpart.
    Referable* CounterpartOf(Referable* original) const {
        // Null is never in the list, so a null reference stays null.
        const auto found = std::ranges::find(counterparts, original, &Pair<Referable>::first);
        return found == counterparts.end() ? original : found->second;
    }

    SceneObject& Place(Transform* parent) const {
        root.MoveTo(parent ? parent->GetSceneObject().GetScene() : Scenes::Active(), parent);
        return root;
    }

private:
    template <class T>
    using Pair = std::pair<const T*, T*>;

    SceneObject& CopyObject(const SceneObject& original, Transform* parent) {
        SceneObject& copy = SceneObject::Create(original.Name, Templates::Store(), parent);
        copy.Layer = original.Layer;
        copy.IsStatic = original.IsStatic;
        copy.SetActive(original.IsActiveSelf());
        counterparts.emplace_back(&original, &copy);

        for (const auto& from : original.Components()) {
            // Create has already given the copy a transform, so the original's is paired with that
            // one and no second is added.
            Component& to =
                from.get() == &original.GetTransform() ? copy.GetTransform() : copy.AddComponent(from->Type());
            to.SetEnabled(from->IsEnabled());
            components.emplace_back(from.get(), &to);
            counterparts.emplace_back(from.get(), &to);
        }
        for (const auto& child : original.Children()) {
            CopyObject(*child, &copy.GetTransform());
        }
        return copy;
    }

    // Walks the value by its type description. A list of two references, the first to a child of
    // the original and the second to an object elsewhere, becomes a list of the child's copy and
    // the same outside object.
    void CopyValue(const TypeInfo& type, void* to, const void* from) const {
        switch (type.Kind) {
        case TypeKind::Reference: type.SetTarget(to, CounterpartOf(type.Target(from))); return;
        case TypeKind::Record:
            for (const FieldInfo& field : type.Fields) {
                CopyValue(field.Type(), field.In(to), field.In(from));
            }
            return;
        case TypeKind::List:
        case TypeKind::Optional:
            // Sized first, so that every element written below exists and surplus default elements
            // are gone.
            type.Resize(to, type.Count(from));
            for (std::size_t i = 0; i < type.Count(from); ++i) {
                CopyValue(type.Element(), type.ElementAt(to, i), type.At(from, i));
            }
            return;
        case TypeKind::Map:
            // Emptied first, or entries that a new component has by default would remain. Keys are
            // taken over as they are; only the values go through CopyValue.
            type.Resize(to, 0);
            type.ForEach(from, [&](const void* key, const void* value) {
                CopyValue(type.Element(), type.Insert(to, key), value);
            });
            return;
        default: type.Assign(to, from);
        }
    }

    std::vector<Pair<Component>> components;
    std::vector<Pair<Referable>> counterparts;

    // Last, because making it fills the lists above.
    SceneObject& root;
};

} // namespace

SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
    SceneObject& copy = Copier(original).Place(parent);
    copy.RunPendingHooks();
    return copy;
}

SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    SceneObject& copy = Copier(original).Place(parent);
    // Set after placing, because a world pose is converted with the parent in force, and before
    // the hooks, which thus see the final pose.
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(rotation);
    copy.RunPendingHooks();
    return copy;
}

Component& InstantiateComponent(const Component& original, Transform* parent) {
    // Kept in a variable because its pairs are needed again after the hooks have run.
    const Copier copier(original.GetSceneObject());
    copier.Place(parent).RunPendingHooks();
    // The cast only fits the parameter type: the lookup compares addresses and writes nothing to
    // the original.
    return dynamic_cast<Component&>(*copier.CounterpartOf(const_cast<Component*>(&original)));
}

} // namespace Engine
