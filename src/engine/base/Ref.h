#pragma once

#include "engine/base/Errors.h"

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace Engine {

/// Names one object for the whole run: its slot is used again after it, but never with the same generation.
struct ObjectId {
    std::uint32_t Index = 0;
    std::uint32_t Generation = 0;

    bool IsAlive() const;

    friend bool operator==(ObjectId, ObjectId) = default;
};

/// The base of all that a Ref can point to. Interfaces derive from it virtually.
class Referable {
public:
    Referable();
    /// A copy is another object, with an identity of its own.
    Referable(const Referable&) : Referable() {}
    Referable& operator=(const Referable&) { return *this; }
    virtual ~Referable() { Expire(); }

    ObjectId Identity() const { return identity; }

protected:
    /// Makes every Ref to this object read as null, ahead of its destructor.
    void Expire();

private:
    ObjectId identity;
};

/// A pointer that owns nothing and reads as null once its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object(object), id(object ? object->Identity() : ObjectId{}) {}
    Ref(T& object) : Ref(&object) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : object(other.Get()), id(other.Id()) {}

    /// Null when there is no object any more. Do not keep the pointer past the end of the frame.
    T* Get() const { return id.IsAlive() ? object : nullptr; }
    explicit operator bool() const { return id.IsAlive(); }
    ObjectId Id() const { return id; }

    /// Throws NullReferenceError when there is no object.
    T& operator*() const {
        if (!id.IsAlive()) throw NullReferenceError();
        return *object;
    }
    T* operator->() const { return &**this; }

    /// The same object as another type, or null when it is not one.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Get());
    }

    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }
    friend bool operator==(const Ref& left, const T* right) { return left.Get() == right; }
    friend bool operator==(const Ref& left, std::nullptr_t) { return !left; }

private:
    T* object = nullptr;
    ObjectId id;
};

} // namespace Engine
