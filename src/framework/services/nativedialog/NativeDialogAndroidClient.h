#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Zeph.h"
#include "framework/services/nativedialog/NativeDialogManager.h"

namespace Zeph {

/// Shows dialogs through the plug-in on the platform's side.
class NativeDialogAndroidClient final : public INativeDialogFactory {
public:
    /// Called at start-up.
    static void RegisterInterface();

    /// Makes the lasting object that receives the answers, unless it exists.
    static void CreateInstance();

    void DisplayDialog(const NativeDialog& dialog) override;

    static inline Ref<SceneObject> CallbackObject;
};

/// Receives the plug-in's answers, which are sent to its object by name.
class NativeDialogAndroidCallbackReceiver final : public Component {
public:
    static constexpr std::string_view TypeName = "NativeDialogAndroidCallbackReceiver";
    static constexpr std::string_view CallbackObjectName = TypeName;
    static constexpr std::string_view CallbackMethodName = "OnButtonPressed";
    static void Describe(Fields<NativeDialogAndroidCallbackReceiver>& fields);

    /// Takes the number of a NativeDialogResult.
    void OnButtonPressed(std::string_view result);

private:
    void Awake() override;
};

} // namespace Zeph
