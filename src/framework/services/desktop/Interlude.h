#pragma once

#include "engine/platform/IAdNetwork.h"
#include "framework/services/desktop/SystemSheet.h"

namespace Zeph {

/// The short full-screen animation that the desktop shows in the place of an advert.
class Interlude final : public SystemSheet {
public:
    static constexpr std::string_view TypeName = "Interlude";
    static constexpr std::string_view TemplatePath = "Services/Interlude";
    static void Describe(Fields<Interlude>& fields);

    /// Its animation calls this at its end.
    void Finish();

    /// Whether the back key ends it early.
    bool CanBeSkipped = false;
    Event<> Finished;

private:
    void OnBackPressed() override;
};

/// An advert network whose every advert is the interlude. It starts and loads within a frame, and a rewarded one always
/// plays to its end.
std::shared_ptr<IAdNetwork> MakeInterludeNetwork();

} // namespace Zeph
