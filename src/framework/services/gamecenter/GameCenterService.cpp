/*
 * Passes calls on to the asset that ServiceObject holds. Choose puts an asset there directly;
 * failing that, OnLoadFinished fetches one from the stored address. Service() looks the interface
 * up again for each call, so a new choice takes effect at once.
 */
#include "framework/services/gamecenter/GameCenterService.h"

namespace Zeph {

void GameCenterService::Describe(Fields<GameCenterService>& fields) {
    fields.Add("ServiceObject", &GameCenterService::serviceAddress);
}

void GameCenterService::Choose(AnyAsset service) {
    // When no front is loaded there is nowhere to keep the choice, and it is dropped.
    if (GameCenterService* front = Instance()) front->ServiceObject = std::move(service);
}

void GameCenterService::OnLoadFinished() {
    // An object that is already set wins over the stored address.
    if (!ServiceObject && !serviceAddress.empty()) ServiceObject = Catalog::Load(serviceAddress);
}

IGameCenterService* GameCenterService::Service() const {
    IGameCenterService* service = ServiceObject.Implementing<IGameCenterService>();
    // Tells an empty slot, which the callers treat as no service, from an asset of the wrong kind.
    if (ServiceObject && !service) throw std::bad_cast();
    return service;
}

void GameCenterService::Start() {
    if (Service()) Service()->Start();
}

void GameCenterService::Login(Callback callback) {
    // With no service the callback is not called, not even with false, so a caller must not wait
    // for it.
    if (Service()) Service()->Login(std::move(callback));
}

void GameCenterService::ShowAchievements() {
    if (Service()) Service()->ShowAchievements();
}

void GameCenterService::ShowLeaderboards() {
    if (Service()) Service()->ShowLeaderboards();
}

void GameCenterService::ReportProgress(const std::string& achivementID, float progress, Callback callback) {
    if (Service()) Service()->ReportProgress(achivementID, progress, std::move(callback));
}

// Nothing in the game reports a score, and the Android service has no way to take one.
void GameCenterService::ReportScore(std::int64_t /*score*/, const std::string& /*leaderboardID*/) {}

bool GameCenterService::IsAuthenticated() const {
    return Service() && Service()->IsAuthenticated();
}

bool GameCenterService::Underage() const {
    return Service() && Service()->Underage();
}

std::optional<std::string> GameCenterService::UserName() const {
    return Service() ? Service()->UserName() : std::nullopt;
}

std::optional<std::string> GameCenterService::UserID() const {
    return Service() ? Service()->UserID() : std::nullopt;
}

} // namespace Zeph
