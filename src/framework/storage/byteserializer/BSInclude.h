#pragma once

#include "framework/runtime/behaviours/StrippableAttribute.h"
#include "framework/storage/RecordType.h"

#include <typeinfo>

namespace Zeph {

/// Lets a `std::shared_ptr<Base>` hold a derived record, whose own fields then travel in a block under `Tag`.
/// The base says `fields.Mark(BSInclude::Of<Base, Derived>(tag))`; the derived type inherits its field list first.
struct BSInclude : StrippableAttribute {
    template <class Base, class Derived>
    static BSInclude Of(int tag) {
        BSInclude include;
        include.Tag = tag;
        include.Type = &TypeOf<Derived>;
        include.BaseType = &TypeOf<Base>;
        include.HolderType = &TypeOf<std::shared_ptr<Base>>;
        include.BaseIdentity = &typeid(Base);
        include.Identity = &typeid(Derived);
        include.Identify = [](const void* base) { return &typeid(*static_cast<const Base*>(base)); };
        include.Downcast = [](void* base) -> void* { return dynamic_cast<Derived*>(static_cast<Base*>(base)); };
        include.Upcast = [](void* derived) -> void* { return static_cast<Base*>(static_cast<Derived*>(derived)); };
        include.Create = []() -> AnyRecord { return std::shared_ptr<Base>(std::make_shared<Derived>()); };
        include.Store = [](void* holder, const AnyRecord& base) {
            *static_cast<std::shared_ptr<Base>*>(holder) = std::static_pointer_cast<Base>(base);
        };
        return include;
    }

    int Tag = 0;
    TypeGetter Type = nullptr;
    TypeGetter BaseType = nullptr;
    TypeGetter HolderType = nullptr;
    const std::type_info* BaseIdentity = nullptr;
    const std::type_info* Identity = nullptr;

    // Every untyped record address here is that of the base part, but for the one that Upcast takes.
    const std::type_info* (*Identify)(const void* base) = nullptr;
    void* (*Downcast)(void* base) = nullptr;
    void* (*Upcast)(void* derived) = nullptr;
    AnyRecord (*Create)() = nullptr;
    void (*Store)(void* holder, const AnyRecord& base) = nullptr;
};

} // namespace Zeph
