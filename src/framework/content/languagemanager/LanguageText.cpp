#include "framework/content/languagemanager/LanguageText.h"

#include "engine/ui/Text.h"
#include "framework/content/languagemanager/LanguageManager.h"

namespace Zeph {

void LanguageText::Describe(Fields<LanguageText>& fields) {
    // The key's fields are listed as the component's own, which saves every template a pair of braces.
    for (const FieldInfo& field : TypeOf<LanguageKey>().Fields) {
        fields.Add(field.Name, field.Type,
                   [&field](void* self) { return field.In(&static_cast<LanguageText*>(self)->key); });
    }
}

void LanguageText::SetKey(LanguageKey value) {
    key = std::move(value);
    OnLanguageChanged();
}

void LanguageText::OnLanguageChanged() {
    const Ref<Text> text = GetComponent<Text>();
    text->SetText(key.Value());
}

void LanguageText::Check() {
    if (!GetComponent<Text>()) throw DataError("a language text needs a Text beside it");
    key.Check();
}

void LanguageText::OnEnable() {
    UIBehaviour::OnEnable();
    LanguageManager::ILanguageChangedList().emplace_back(this);
    OnLanguageChanged();
}

void LanguageText::OnDisable() {
    UIBehaviour::OnDisable();
    // While it is being destroyed, its own entry may already read as null.
    std::erase_if(LanguageManager::ILanguageChangedList(),
                  [this](const Ref<ILanguageChanged>& listener) { return !listener || listener.Get() == this; });
}

} // namespace Zeph
