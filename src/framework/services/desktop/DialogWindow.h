#pragma once

#include "engine/base/Event.h"
#include "engine/platform/NativeBridge.h"
#include "engine/ui/Text.h"
#include "framework/services/desktop/SystemSheet.h"

namespace Zeph {

/// The three-button dialog, drawn in the game's own window.
class DialogWindow final : public SystemSheet {
public:
    static constexpr std::string_view TypeName = "DialogWindow";
    static constexpr std::string_view TemplatePath = "Services/Dialog";
    static void Describe(Fields<DialogWindow>& fields);

    /// The title, the message and the three buttons' texts.
    void SetTexts(std::span<const std::string_view> values);

    /// Takes the number of a NativeDialogResult. Only the first answer counts.
    void Answer(int result);

    Event<int> Answered;

private:
    void OnBackPressed() override;

    std::vector<Ref<Text>> texts;
};

/// The desktop's dialog plug-in: it takes the same calls as the phone's, and answers with the same message.
std::shared_ptr<INativeClass> MakeDialogPlugin();

} // namespace Zeph
