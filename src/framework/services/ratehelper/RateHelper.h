#pragma once

#include "engine/base/Event.h"
#include "engine/base/Fields.h"
#include "engine/tasks/Task.h"
#include "framework/services/nativedialog/NativeDialogManager.h"
#include "framework/storage/RecordType.h"

namespace Zeph {

/// Asks the player for a rating after a number of events, until they have agreed or refused for this version.
class RateHelper final : public IEngineJsonSerializable {
public:
    static constexpr std::string_view TypeName = "RateHelper";
    static constexpr int EventCountToFire = 5;
    static void Describe(Fields<RateHelper>& fields);

    /// The stored record.
    static RateHelper& Instance();
    static void Save();

    /// Called at start-up: until this version is rated, every run counts from nothing.
    static void Init();

    /// Counts one event, having first shown the dialog if enough were counted before. Tells whether it did.
    static void TryToFire(const std::function<void(bool shown)>& onFinish = nullptr);
    /// Shows the dialog without counting, and tells nobody.
    static void Fire(const std::function<void(bool shown)>& onFinish = nullptr);

    /// Falls back on the store page.
    static Task<> ShowInAppReview();
    static void GoToStore();

    /// Raised with every answer to the dialog.
    static Event<NativeDialogResult>& OnRateFired();

    /// The version for which the player has agreed or refused.
    std::string RatedVersion;
    int CurrentEventCount = 0;

private:
    static bool IsRated();
    static void IncreaseEvent();
    static void ShowPanel();
    static void OnAnswer(NativeDialogResult result);
};

} // namespace Zeph
