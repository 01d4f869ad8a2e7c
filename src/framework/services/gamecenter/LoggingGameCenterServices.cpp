/*
 * Implements two games services that write requests to the log. The standalone one reports each
 * login as a success and, when switched on, puts itself behind GameCenterService; the test one
 * takes its login result from CanAuthenticate.
 */
#include "framework/services/gamecenter/LoggingGameCenterServices.h"

#include "engine/base/Format.h"
#include "framework/services/gamecenter/GameCenterService.h"

namespace Zeph {

void StandaloneGameCenterService::Login(Callback callback) {
    Log("Login");
    if (callback) callback(true);
}

void StandaloneGameCenterService::OnSwitchConfig(bool on) {
    // Switching off does not undo the choice. The asset must be owned by a shared_ptr, or
    // shared_from_this throws std::bad_weak_ptr.
    if (on) GameCenterService::Choose(shared_from_this());
}

void StandaloneGameCenterService::Log(std::string_view text) {
    // The full name is needed because inside the class Log means the member function.
    Engine::Log::Info(Format("[{0}] {1}", TypeName, text));
}

void TestGameCenterService::Describe(Fields<TestGameCenterService>& fields) {
    fields.Add("TestUserId", &TestGameCenterService::TestUserId);
    fields.Add("TestUserName", &TestGameCenterService::TestUserName);
    fields.Add("CanAuthenticate", &TestGameCenterService::CanAuthenticate);
}

void TestGameCenterService::Login(Callback callback) {
    if (callback) callback(CanAuthenticate);
}

void TestGameCenterService::ReportProgress(const std::string& achivementID, float progress, Callback callback) {
    Log(Format("Reporting progress: {0}: {1}", achivementID, progress));
    if (callback) callback(true);
}

void TestGameCenterService::ReportScore(std::int64_t score, const std::string& leaderboardID) {
    Log(Format("Reporting score: {0}: {1}", leaderboardID, score));
}

void TestGameCenterService::Log(std::string_view text) {
    Engine::Log::Info(Format("[{0}] {1}", TypeName, text));
}

} // namespace Zeph
