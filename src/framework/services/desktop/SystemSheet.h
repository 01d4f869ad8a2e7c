#pragma once

#include "engine/scene/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/Zeph.h"

namespace Zeph {

/// Something that a phone would show over the game. It outlasts scenes, runs in real time and, while it is open, keeps
/// the back key from the game.
class SystemSheet : public Component {
public:
    static constexpr std::string_view TypeName = "SystemSheet";
    static void Describe(Fields<SystemSheet>& fields);

    /// A new copy of the template, whose root must carry a T.
    template <class T>
    static T& Open(std::string_view templatePath) {
        return Instantiate(*Ref<T>(Templates::Get(templatePath).GetComponent<T>()));
    }

    bool IsOpen() const { return isOpen; }
    /// Gives the game its input back at once, fades out and is destroyed.
    void Close();

protected:
    virtual void OnBackPressed() = 0;

private:
    void Awake() final;
    void Update() final;

    Ref<CanvasGroup> group;
    float fadeSeconds = 0.2f;
    bool isOpen = true;
};

} // namespace Zeph
