/*
 * Picks the save record at start-up and writes it out afterwards. StartAuthentication waits a
 * limited time for the login, then for the cloud copy, lets Merge settle between that and the
 * local record, and installs the result through SetSylvaData. SaveData then writes locally, and
 * uploads too if mayUpload is set. The current record, that flag and the source of owed rewards
 * share one State, so the upload rule decided at start-up governs later saves.
 */
#include "game/save/SylvaDataController.h"

#include "engine/base/Json.h"
#include "engine/base/Time.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "framework/services/gamecenter/GameCenterService.h"
#include "framework/services/icloud/ICloud.h"
#include "framework/storage/storagemanager/StorageManager.h"
#include "framework/utilities/files/FileHelper.h"
#include "framework/utilities/files/PathHelper.h"
#include "framework/utilities/text/DateTime.h"
#include "game/events/EventQueue.h"
#include <ctime>

namespace Sylva::SylvaDataController {
namespace {

/// The longest that start-up waits for the login, and then for the cloud copy, in seconds.
constexpr float LongestWait = 10;

struct State {
    std::shared_ptr<SylvaData> _currentSylvaData;
    /// Set once the cloud copy has been read, or is known not to exist. Until then it may hold progress to protect.
    bool mayUpload = false;
    std::function<OwedReward()> owed = [] { return OwedReward(); };
};

DateTime LocalNow() {
    const auto now = static_cast<std::time_t>(Time::UnixTime());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is the zone's distance east of UTC in seconds, summer time included: at 7200,
    // 10:00 UTC becomes 12:00.
    return DateTime::UtcNow() + TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

// Returns when the task is done or the time is up, without saying which, so callers must ask
// IsDone before they use a result. Running out of time does not cancel the task. It is taken by
// value so that the coroutine keeps its own handle across the waits.
template <class T>
Routine WaitAWhileFor(Task<T> task) {
    for (float waited = 0; !task.IsDone() && waited < LongestWait; waited += Time::DeltaTime()) {
        co_await NextFrame();
    }
}

/// Ends with any answer, be it a refusal.
Task<> Login() {
    const TaskSource<> answer;
    if (GameCenterService* service = GameCenterService::Instance()) {
        Guarded([&] { service->Login([answer](bool) { answer.SetResult(); }); });
    }
    return answer.GetTask();
}

std::shared_ptr<SylvaData> Choose(std::shared_ptr<SylvaData> local, std::shared_ptr<SylvaData> cloud) {
    if (cloud->CompletedLevels >= local->CompletedLevels) {
        ZephLogger::Log("[LOADGAME] Cloud version has more completed levels!");
        return cloud;
    }
    if (cloud->GameStartCount > local->GameStartCount) {
        ZephLogger::Log("[LOADGAME] Cloud version is newer!");
        return cloud;
    }
    ZephLogger::Log("[LOADGAME] Local data appears to be newer!");
    return local;
}

/// A copy that is no record may be on its way from another device. It is given up only when an earlier run has met the
/// very same bytes, and has kept them beside the save.
bool GiveUpDamagedCopy(const std::vector<std::uint8_t>& bytes) {
    const std::string kept = Format("{0}{1}.bad", PathHelper::Documents(), saveFileName);
    if (FileHelper::Exists(kept) && FileHelper::ReadAllBytes(kept) == bytes) return true;
    FileHelper::TryWriteAllBytes(kept, bytes);
    return false;
}

std::shared_ptr<SylvaData> Merge(std::shared_ptr<SylvaData> local, const CloudFetch& fetch) {
    using enum CloudFetch::Outcome;
    bool& mayUpload = Lasting<State>().mayUpload;
    // Of the outcomes without a copy, only NoneStored opens uploads. The others leave them shut,
    // since a copy that could not be fetched may still exist.
    mayUpload = fetch.Result == NoneStored;
    if (fetch.Result != Found) return local;

    const auto cloud = std::make_shared<SylvaData>();
    try {
        *cloud = FromJson<SylvaData>(std::string(fetch.Bytes.begin(), fetch.Bytes.end()));
    } catch (const std::exception& exception) {
        Log::Error(Format("The cloud copy is damaged, so the local save is used: {0}", exception.what()));
        mayUpload = GiveUpDamagedCopy(fetch.Bytes);
        return local;
    }
    mayUpload = true;
    cloud->Sanitize();
    return Choose(local, cloud);
}

void Upload() {
    const std::string text = ToJson(GetSylvaData());
    const SavedGameMetadata metadata{
        Format("Save time: {0}{1}Completed map count: {2}", LocalNow().ToString(), '\n', GetCompletedLevels())};
    ICloud::SaveProgressToCloud({text.begin(), text.end()}, metadata, std::string(saveFileName));
}

} // namespace

Task<> StartAuthentication() {
    const bool hasLocalSave = StorageManager::HasLocalSave<SylvaData>();
    const Task<> login = Login();
    co_await WaitAWhileFor(login);
    Log::Info(Format("[LOADGAME] Has old local state: {0}", hasLocalSave));
    Log::Info(Format("[LOADGAME] GameCenter login successful: {0}", login.IsDone()));

    std::shared_ptr<SylvaData> chosen = StorageManager::Data<SylvaData>();
    if (login.IsDone()) {
        const Task<CloudFetch> fetch = ICloud::GetProgressFromCloud(std::string(saveFileName));
        co_await WaitAWhileFor(fetch);
        if (fetch.IsDone()) {
            // The assignment happens only when Merge returns, so if reading the result throws,
            // chosen still points at the local record.
            Guarded([&] { chosen = Merge(chosen, fetch.Result()); });
        } else {
            Log::Warning("[LOADGAME] The cloud did not answer in time.");
        }
    }
    SetSylvaData(chosen);
}

bool HasCurrentData() {
    return Lasting<State>()._currentSylvaData != nullptr;
}

// Falls back to the stored record until one has been set. Do not hold the reference across
// SetSylvaData or ResetSylvaData, which replace the record.
SylvaData& GetSylvaData() {
    const std::shared_ptr<SylvaData>& current = Lasting<State>()._currentSylvaData;
    return current ? *current : *StorageManager::Data<SylvaData>();
}

// SaveData edits the current record but asks StorageManager to save without passing it, so both
// get the same pointer here.
void SetSylvaData(std::shared_ptr<SylvaData> target) {
    Lasting<State>()._currentSylvaData = target;
    StorageManager::Set(std::move(target), true);
}

void ResetSylvaData() {
    StorageManager::Clear<SylvaData>();
    Lasting<State>()._currentSylvaData = StorageManager::Data<SylvaData>();
    SaveData();
    EventQueue::NotifyOnTotalLightChanged(GetTotalLight());
}

void SaveData() {
    SylvaData& data = GetSylvaData();
    const OwedReward owed = Lasting<State>().owed();
    // Owed rewards are added only for the length of the write: with 100 light and 20 owed, the
    // save gets 120 and memory goes back to 100. The sum is made in 64 bits, so it cannot overflow
    // before Saturate narrows it.
    const int light = std::exchange(data.TotalLight, Saturate(std::int64_t{data.TotalLight} + owed.Light));
    const int lives = std::exchange(data.LifeSlots, Saturate(std::int64_t{data.LifeSlots} + owed.Lives));

    StorageManager::Save<SylvaData>(true);
    // Upload serialises the current record again, so it must run before the totals are put back.
    if (Lasting<State>().mayUpload) Upload();

    data.TotalLight = light;
    data.LifeSlots = lives;
}

// The function must not be empty, because SaveData calls it unchecked at each save.
void SaveOwedRewards(std::function<OwedReward()> owed) {
    Lasting<State>().owed = std::move(owed);
}

} // namespace Sylva::SylvaDataController
