#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Zeph {

/// Describes a receiver class to the code generator. `CallbackBehaviour` is the receiver with every default.
class CBClassAttribute {
public:
    static constexpr bool DEFAULT_GENERATE_TYPE_SPECIFIC_FREE_METHOD = false;

    static constexpr std::uint8_t DISABLE_BASE = 0;
    static constexpr std::uint8_t DISABLE_CURRENT = 1;
    static constexpr std::uint8_t DISABLE_PARTIAL = 2;
    static constexpr std::uint8_t DESTROY_BASE = 10;
    static constexpr std::uint8_t DESTROY_EVENT = 11;
    static constexpr std::uint8_t DESTROY_PARTIAL = 12;

    static constexpr std::array DefaultDisableMethodOrder{DISABLE_BASE, DISABLE_CURRENT, DISABLE_PARTIAL};
    static constexpr std::array DefaultDestroyMethodOrder{DESTROY_PARTIAL, DESTROY_EVENT, DESTROY_BASE};

    /// The one shared instance that stands for "no attribute given".
    static const CBClassAttribute& Default() {
        static const CBClassAttribute shared = [] {
            CBClassAttribute attribute;
            attribute.isDefault = true;
            return attribute;
        }();
        return shared;
    }

    bool IsDefault() const { return isDefault; }

    std::vector<std::string> GetGenericTypeParams() const {
        return GenericTypeParams.value_or(std::vector<std::string>{"T", "W"});
    }

    bool GenerateOnDisableMethod = true;
    bool UsedOnlyAsCallback = false;
    bool GenerateTypeSpecificFreeMethod = DEFAULT_GENERATE_TYPE_SPECIFIC_FREE_METHOD;
    std::optional<std::vector<std::string>> GenericTypeParams;
    std::span<const std::uint8_t> DisableMethodOrder = DefaultDisableMethodOrder;
    std::span<const std::uint8_t> DestroyMethodOrder = DefaultDestroyMethodOrder;

private:
    bool isDefault = false;
};

/// Marks a method that a job calls.
struct CBMethodAttribute {
    explicit CBMethodAttribute(bool createToken = true) : CreateToken(createToken) {}

    bool CreateToken;
    std::optional<std::string> Group;
};

/// Marks a token field.
struct CBTokenAttribute {};

/// Orders the generator's steps.
struct GenerateAttribute {
    explicit GenerateAttribute(int order) : Order(order) {}

    int Order;
};

} // namespace Zeph
