#include "game/save/SylvaDataController.h"

#include "engine/base/Json.h"
#include "engine/base/Time.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "framework/services/gamecenter/GameCenterService.h"
#include "framework/services/icloud/ICloud.h"
#include "framework/storage/storagemanager/StorageManager.h"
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
};

DateTime LocalNow() {
    const auto now = static_cast<std::time_t>(Time::UnixTime());
    std::tm local{};
    localtime_r(&now, &local);
    return DateTime::UtcNow() + TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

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

/// Throws when the copy is no record.
std::shared_ptr<SylvaData> Merge(std::shared_ptr<SylvaData> local, const CloudFetch& fetch) {
    using enum CloudFetch::Outcome;
    if (fetch.Result == Found) {
        const std::string text(fetch.Bytes.begin(), fetch.Bytes.end());
        const auto cloud = std::make_shared<SylvaData>(FromJson<SylvaData>(text));
        cloud->Sanitize();
        local = Choose(local, cloud);
    }
    Lasting<State>().mayUpload = fetch.Result == Found || fetch.Result == NoneStored;
    return local;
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

SylvaData& GetSylvaData() {
    const std::shared_ptr<SylvaData>& current = Lasting<State>()._currentSylvaData;
    return current ? *current : *StorageManager::Data<SylvaData>();
}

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
    StorageManager::Save<SylvaData>(true);
    if (!Lasting<State>().mayUpload) return;

    const std::string text = ToJson(GetSylvaData());
    const SavedGameMetadata metadata{
        Format("Save time: {0}{1}Completed map count: {2}", LocalNow().ToString(), '\n', GetCompletedLevels())};
    ICloud::SaveProgressToCloud({text.begin(), text.end()}, metadata, std::string(saveFileName));
}

} // namespace Sylva::SylvaDataController
