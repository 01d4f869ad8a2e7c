#pragma once

#include "engine/base/TypeInfo.h"
#include "framework/Zeph.h"

namespace Zeph {

/// A settings asset that the build tooling switches on and off for each target.
class IBuildConfig {
public:
    virtual ~IBuildConfig() = default;

    virtual void OnSwitchConfig(bool /*on*/) {}
    /// Whether its values are complete.
    virtual bool IsValid() const { return true; }
};

/// Marks an asset that only the build tooling needs.
class IEditorBuildConfig : public IBuildConfig {};

/// Marks a kind of asset of which one is active at a time.
class ISingletonBuildConfig {};

/// A kind of release that can be built.
class BuildConfigReleaseType {
public:
    virtual ~BuildConfigReleaseType() = default;

    virtual bool IsValid() const { return true; }
    virtual std::string_view Key() const = 0;
};

class BuildConfigReleaseTypeMaster final : public BuildConfigReleaseType {
public:
    static constexpr std::string_view KEY = "master";

    std::string_view Key() const override { return KEY; }
};

/// A variant of a platform, such as one store's.
class BuildConfigSubPlatformType {
public:
    virtual ~BuildConfigSubPlatformType() = default;

    virtual bool IsValid() const { return true; }
    virtual std::string_view Key() const = 0;
};

/// Says that a class needs a configuration asset of this type.
struct RequireBuildConfigAttribute {
    TypeGetter Type = nullptr;
};

/// Tell a settings editor to hide a field's value, and that a field goes into the build.
struct PasswordFieldAttribute {};
struct IncludeBuildAttribute {};

} // namespace Zeph
