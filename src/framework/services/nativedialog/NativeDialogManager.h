#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Zeph {

enum class NativeDialogResult { Button1, Button2, Button3, Cancel };

/// A question with three answers, shown by the platform over the game.
struct NativeDialog {
    std::string Title;
    std::string Message;
    std::string Button1Text;
    std::string Button2Text;
    std::string Button3Text;
    std::function<void(NativeDialogResult)> Callback;
};

/// One platform's way of showing a dialog. The answer goes to NativeDialogManager::DialogFinishedCallback.
class INativeDialogFactory {
public:
    virtual ~INativeDialogFactory() = default;
    virtual void DisplayDialog(const NativeDialog& dialog) = 0;
};

/// Shows one dialog at a time.
namespace NativeDialogManager {

/// The first factory stays.
void SetFactory(std::unique_ptr<INativeDialogFactory> factory);

/// Takes the place of the current dialog. Without a factory it logs an error.
void CreateNativeDialog(std::string title, std::string message, std::string button1Text, std::string button2Text,
                        std::string button3Text, std::function<void(NativeDialogResult)> callback);

/// The dialog last created, answered or not; null before the first.
const NativeDialog* CurrentDialog();

/// Passes the answer on, unchecked, if there is anyone to hear it.
void DialogFinishedCallback(int result);

} // namespace NativeDialogManager
} // namespace Zeph
