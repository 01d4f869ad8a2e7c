#pragma once

#include "engine/base/TypeInfo.h"
#include "framework/Zeph.h"
#include "framework/runtime/behaviours/StrippableAttribute.h"

// Markers that build tools read off a type or a field (see Fields::Mark and Fields::With). They do nothing themselves.

namespace Zeph {

/// The moments of start-up at which a method can be called.
enum class StartupLoadType { AfterFirstSceneLoad, BeforeFirstSceneLoad, AfterCodeLoad, BeforeSplash, AtSubsystemSetup };

/// Asks for a place in the game's start-up list; those of one moment are called by rising Order.
struct RuntimeInitializeMethodAttribute : StrippableAttribute {
    explicit RuntimeInitializeMethodAttribute(StartupLoadType loadType = StartupLoadType::AfterFirstSceneLoad)
        : LoadType(loadType) {}

    bool EditorOnly = false;
    StartupLoadType LoadType;
    int Order = 0;
};

struct InitializeMethodAttribute : StrippableAttribute {
    bool EditorOnly = false;
    int Order = 0;
};

struct DataAssetAttribute {
    std::string Name;
    bool BuildTargetDependent = false;
};

/// Has an editor show a field as a choice of sorting layers.
struct SortingLayerAttribute {};

/// Has an editor show a field that is not stored.
struct ShowFieldAttribute {};

/// Has an editor offer a method as a button.
struct ButtonAttribute : StrippableAttribute {
    explicit ButtonAttribute([[maybe_unused]] std::string_view text = "") {}
};

struct CodeGeneratorAttribute : StrippableAttribute {};

/// Names the build symbol under which a type exists.
struct DefineAttribute : StrippableAttribute {
    explicit DefineAttribute(std::string define) : Define(std::move(define)) {}

    std::string Define;
};

/// Asks for a generated field that holds an animation's hash.
struct CachedAnimHashAttribute : StrippableAttribute {
    explicit CachedAnimHashAttribute(std::string animName, std::string fieldName = "")
        : AnimName(std::move(animName)), FieldName(std::move(fieldName)) {}

    std::string AnimName;
    std::string FieldName;
};

/// Asks for a generated field that holds a layer's number.
struct CachedLayerAttribute : StrippableAttribute {
    explicit CachedLayerAttribute(std::string layerName, std::string fieldName = "")
        : LayerName(std::move(layerName)), FieldName(std::move(fieldName)) {}

    std::string LayerName;
    std::string FieldName;
};

/// Asks for a generated getter that remembers a component.
struct CachedEnginePropertyAttribute : StrippableAttribute {
    explicit CachedEnginePropertyAttribute(TypeGetter componentType) : ComponentType(componentType) {}

    TypeGetter ComponentType;
};

/// Marks the editor of a set of constant settings.
struct ConstSettingsEditorAttribute : StrippableAttribute {
    explicit ConstSettingsEditorAttribute(TypeGetter dataType) : DataType(dataType) {}

    TypeGetter DataType;
};

/// Marks the record from which a set of constant settings is generated.
struct ConstSettingsTemplateAttribute {
    std::string FileName;
    bool AllowDebugMode = false;
    bool IsProxySettings = false;
};

/// Take a field into the constant settings, or leave it out.
struct CSSerializeAttribute {};
struct CSIgnoreAttribute {};

namespace Compiler {

/// Marks a class that a player build leaves out.
struct EditorOnly : StrippableAttribute {};

} // namespace Compiler
} // namespace Zeph
