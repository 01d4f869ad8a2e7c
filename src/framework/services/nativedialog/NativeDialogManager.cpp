/*
 * Keeps the factory and the latest dialog in one lasting State. A factory must be set before a
 * dialog can be created; the answer comes back through DialogFinishedCallback(), which finds the
 * callback in the stored dialog.
 */
#include "framework/services/nativedialog/NativeDialogManager.h"

#include "engine/base/Lasting.h"
#include "framework/runtime/logging/ZephLogger.h"

#include <optional>

namespace Zeph::NativeDialogManager {
namespace {

struct State {
    std::unique_ptr<INativeDialogFactory> Factory;
    std::optional<NativeDialog> CurrentDialog;
};

} // namespace

void SetFactory(std::unique_ptr<INativeDialogFactory> factory) {
    State& state = Lasting<State>();
    // A later factory is not stored and is destroyed along with the parameter.
    if (!state.Factory) state.Factory = std::move(factory);
}

void CreateNativeDialog(std::string title, std::string message, std::string button1Text, std::string button2Text,
                        std::string button3Text, std::function<void(NativeDialogResult)> callback) {
    State& state = Lasting<State>();
    if (!state.Factory) return ZephLogger::LogError("There is no factory for native dialogs.");
    // Stored before it is shown, so an answer that arrives while DisplayDialog() is still running
    // finds its callback.
    state.CurrentDialog = NativeDialog{std::move(title),       std::move(message),     std::move(button1Text),
                                       std::move(button2Text), std::move(button3Text), std::move(callback)};
    state.Factory->DisplayDialog(*state.CurrentDialog);
}

const NativeDialog* CurrentDialog() {
    const std::optional<NativeDialog>& dialog = Lasting<State>().CurrentDialog;
    // Points into the State, where the next CreateNativeDialog() replaces the contents, so do not
    // hold on to it.
    return dialog ? &*dialog : nullptr;
}

void DialogFinishedCallback(int result) {
    if (!CurrentDialog()) return;
    // A copy, since the callback may create the next dialog.
    if (const auto callback = CurrentDialog()->Callback) callback(static_cast<NativeDialogResult>(result));
}

} // namespace Zeph::NativeDialogManager
