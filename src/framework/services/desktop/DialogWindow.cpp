/*
 * Plays the part of a native dialog plug-in. Calls arrive by method name, Show opens a window from
 * the template, and the player's choice travels back as a message to the object and method that
 * SetCallbackNames stored, so the names must be set before an answer can reach anyone.
 */
#include "framework/services/desktop/DialogWindow.h"

#include "engine/base/Format.h"
#include "framework/services/nativedialog/NativeDialogManager.h"

namespace Zeph {
namespace {

class DialogPlugin final : public INativeClass, public Referable {
public:
    void CallStatic(std::string_view method, std::span<const std::string_view> arguments) override {
        if (method == "SetCallbackNames" && arguments.size() == 2) {
            objectName = arguments[0];
            methodName = arguments[1];
        } else if (method == "Show") {
            Show(arguments);
        } else {
            throw std::invalid_argument(Format("The dialog plug-in cannot take this call of {0}", method));
        }
    }

private:
    void Show(std::span<const std::string_view> texts) {
        // A dialog that is still open gives way without an answer: Close does not raise Answered,
        // so no message is sent for it.
        if (window) window->Close();
        window = SystemSheet::Open<DialogWindow>(DialogWindow::TemplatePath);
        window->SetTexts(texts);
        window->Answered.Add(*this,
                             [this](int result) { NativeBridge::SendMessage(objectName, methodName, ToText(result)); });
    }

    std::string objectName;
    std::string methodName;
    Ref<DialogWindow> window;
};

} // namespace

void DialogWindow::Describe(Fields<DialogWindow>& fields) {
    fields.Inherit<SystemSheet>();
    fields.Add("texts", &DialogWindow::texts);
    fields.Method("Answer", &DialogWindow::Answer);
}

void DialogWindow::SetTexts(std::span<const std::string_view> values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        // More values than the template has texts make at() throw std::out_of_range; with fewer,
        // the remaining texts are left as they are.
        texts.at(i)->SetText(values[i]);
    }
}

void DialogWindow::Answer(int result) {
    if (!IsOpen()) return;
    // Closing first makes IsOpen false, so a handler that answers again, or another press during
    // the fade, is ignored.
    Close();
    Answered(result);
}

void DialogWindow::OnBackPressed() {
    Answer(static_cast<int>(NativeDialogResult::Cancel));
}

std::shared_ptr<INativeClass> MakeDialogPlugin() {
    return std::make_shared<DialogPlugin>();
}

} // namespace Zeph
