#pragma once

#include "engine/scene/ICheckable.h"
#include "engine/ui/UIBehaviour.h"
#include "framework/content/languagemanager/ILanguageChanged.h"
#include "framework/content/languagemanager/LanguageKey.h"

namespace Zeph {

/// Keeps the `Text` on its object in the current language while it is enabled. In a template it is
/// `"LanguageText": {"key": "claim"}`.
class LanguageText : public UIBehaviour, public ILanguageChanged, public ICheckable {
public:
    static constexpr std::string_view TypeName = "LanguageText";
    static void Describe(Fields<LanguageText>& fields);

    /// A change made through this shows when the component is next enabled.
    LanguageKey& Key() { return key; }

    /// Shows the new key's text at once.
    void SetKey(LanguageKey value);

    void OnLanguageChanged() override;
    void Check() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LanguageKey key;
};

// The engine has one kind of text component, which also serves for rich text and, on a canvas there, in the world.

class LanguageWorldText final : public LanguageText {
public:
    static constexpr std::string_view TypeName = "LanguageWorldText";
};

class LanguageRichWorldText final : public LanguageText {
public:
    static constexpr std::string_view TypeName = "LanguageRichWorldText";
};

class LanguageRichUIText final : public LanguageText {
public:
    static constexpr std::string_view TypeName = "LanguageRichUIText";
};

} // namespace Zeph
