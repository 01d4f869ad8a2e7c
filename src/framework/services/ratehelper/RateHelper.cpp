/*
 * Counts events in a stored record and, once enough have gathered, asks for a rating in a native
 * dialog. TryToFire() decides and counts, and OnAnswer() writes the outcome to the record, opens
 * the store if asked and raises OnRateFired(). The asking ends when RatedVersion equals the app's
 * version, so a new version starts it again.
 */
#include "framework/services/ratehelper/RateHelper.h"

#include "engine/platform/AddressOpener.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "framework/services/buildconfig/BuildSettings.h"
#include "framework/services/ratehelper/RatePlatform.h"
#include "framework/storage/storagemanager/StorageManager.h"
#include "framework/utilities/ComponentSettings.h"

namespace Zeph {
namespace {

// Indexed by NativeDialogResult, so the order must match the enum.
constexpr std::array ResultNames = {"Button1", "Button2", "Button3", "Cancel"};

struct RateFired : Event<NativeDialogResult> {};

} // namespace

void RateHelper::Describe(Fields<RateHelper>& fields) {
    fields.Add("RatedVersion", &RateHelper::RatedVersion).Add("CurrentEventCount", &RateHelper::CurrentEventCount);
}

RateHelper& RateHelper::Instance() {
    return *StorageManager::Data<RateHelper>();
}

void RateHelper::Save() {
    StorageManager::Save<RateHelper>(true);
}

Event<NativeDialogResult>& RateHelper::OnRateFired() {
    return Lasting<RateFired>();
}

bool RateHelper::IsRated() {
    return Instance().RatedVersion == ComponentSettings::AppVersion;
}

void RateHelper::Init() {
    if (!IsRated()) Instance().CurrentEventCount = 0;
}

void RateHelper::TryToFire(const std::function<void(bool)>& onFinish) {
    // Tested before this event is counted: from 0, five calls raise the count to 5 without a
    // dialog, and the sixth sees 5 >= 5 and shows it.
    const bool isDue = !IsRated() && Instance().CurrentEventCount >= EventCountToFire;
    if (isDue) ShowPanel();
    if (onFinish) onFinish(isDue);
    IncreaseEvent();
}

void RateHelper::Fire(const std::function<void(bool)>&) {
    ShowPanel();
}

void RateHelper::IncreaseEvent() {
    int& count = Instance().CurrentEventCount;
    // The count goes on rising after a rating, so it stops at the maximum, as signed overflow is
    // undefined.
    if (count < std::numeric_limits<int>::max()) ++count;
    Save();
}

void RateHelper::ShowPanel() {
    NativeDialogManager::CreateNativeDialog(
        Format("Enjoying {0}?", ComponentSettings::AppName),
        "Please take a minute and rate the game if you like it. Thank you for your support!", "Rate it now",
        "Don't ask again", "Remind me later", OnAnswer);
}

void RateHelper::OnAnswer(NativeDialogResult result) {
    using enum NativeDialogResult;
    // The result was cast from an unchecked number, so this keeps the index into ResultNames in
    // range. A 7, say, leaves the record alone but is still raised to the listeners.
    if (result >= Button1 && result <= Cancel) {
        ZephLogger::LogFormat("NativeDialogResult.{0}", ResultNames[static_cast<int>(result)]);
        if (result == Button1) GoToStore();
        if (result == Button1 || result == Button2) {
            Instance().RatedVersion = ComponentSettings::AppVersion;
        } else {
            // Remind me later and Cancel both start the count over, so the dialog returns only
            // after five more events.
            Instance().CurrentEventCount = 0;
        }
        Save();
    }
    OnRateFired()(result);
}

Task<> RateHelper::ShowInAppReview() {
    IRatePlatform& _plugin = Lasting<RatePlatform_Android>();
    bool wasShown = false;
    if (_plugin.InAppReviewAvailable()) wasShown = co_await _plugin.ShowInAppReview();
    // Reached with false both when no review is available and when showing it failed.
    if (!wasShown) GoToStore();
}

void RateHelper::GoToStore() {
    // Without a store id setting nothing is opened.
    if (const StoreIdSetting* storeId = StoreIdSetting::Instance()) {
        OpenAddress("market://details?id=" + storeId->Value);
    }
}

} // namespace Zeph
