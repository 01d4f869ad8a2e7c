/*
 * Hands a dialog's texts to the Android plug-in and takes the answer back through a named scene
 * object. DisplayDialog() makes sure that object exists, and its receiver tells the plug-in in
 * Awake() which object and method to call. The answer arrives as text, is turned into a number and
 * goes on to NativeDialogManager.
 */
#include "framework/services/nativedialog/NativeDialogAndroidClient.h"

#include "engine/scene/Scenes.h"
#include "framework/services/android/AndroidHelper.h"
#include "framework/utilities/text/IntExtension.h"

namespace Zeph {

using Receiver = NativeDialogAndroidCallbackReceiver;

void NativeDialogAndroidClient::RegisterInterface() {
    NativeDialogManager::SetFactory(std::make_unique<NativeDialogAndroidClient>());
}

void NativeDialogAndroidClient::CreateInstance() {
    if (CallbackObject) return;
    CallbackObject = SceneObject::Create("");
    CallbackObject->AddComponent<Receiver>();
    // Without this a scene change would destroy the object that the answer is sent to.
    Scenes::DontDestroyOnLoad(*CallbackObject);
}

void NativeDialogAndroidClient::DisplayDialog(const NativeDialog& dialog) {
    CreateInstance();
    Helpers::AndroidHelper::NativeDialog_Show(dialog.Title, dialog.Message, dialog.Button1Text, dialog.Button2Text,
                                              dialog.Button3Text);
}

void Receiver::Describe(Fields<Receiver>& fields) {
    // Uses the same constant that Awake() gives the plug-in; the two names must agree.
    fields.Method(CallbackMethodName, &Receiver::OnButtonPressed);
}

void Receiver::Awake() {
    GetSceneObject().Name = CallbackObjectName;
    Helpers::AndroidHelper::NativeDialog_SetCallbackNames(CallbackObjectName, CallbackMethodName);
}

void Receiver::OnButtonPressed(std::string_view result) {
    NativeDialogManager::DialogFinishedCallback(IntExtension::ToInt32(result));
}

} // namespace Zeph
