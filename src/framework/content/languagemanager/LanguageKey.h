#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Format.h"
#include "framework/Zeph.h"

namespace Zeph {

/// Refers to a text of the language table.
class LanguageKey {
public:
    static constexpr std::string_view TypeName = "LanguageKey";
    static void Describe(Fields<LanguageKey>& fields);

    /// The pieces of one line around its tags; a tag such as "<b>" leaves an empty slot.
    using Line = std::vector<std::optional<std::string>>;

    LanguageKey() = default;
    explicit LanguageKey(std::string_view key) : key(key) {}

    std::string Key() const { return key.value_or(""); }
    void SetKey(std::string_view value) { key = value; }
    bool IsEmpty() const { return !key || key->empty(); }

    /// The text in the current language. A pattern picks anew at each call.
    std::string Value() const;
    operator std::string() const { return Value(); }

    /// The text, or the key when the text is empty.
    std::string ToString() const;

    template <class... Arguments>
    std::string Format(const Arguments&... arguments) const {
        return Engine::Format(Value(), arguments...);
    }

    /// The number of line feeds in the text.
    int LineCount() const;

    std::vector<Line> elements() const;
    std::vector<Line> FormatedElements(std::span<const std::string> args) const;

    /// Throws `DataError` when the key is set but no text answers to it.
    void Check() const;

    /// Whether the text is one, picked at random, of all whose keys contain this key.
    bool pattern = false;

private:
    std::optional<std::string> key;
};

} // namespace Zeph
