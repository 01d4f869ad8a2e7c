/*
 * Reads and writes the cloud save in coroutines that first wait for the sign-in. Its answer lives
 * in one lasting task source, which Init() sets going and OnAuthenticated() completes.
 * IsAvailable() combines that answer with the saved games switch, and both loading and sending
 * pass through it before they touch a save.
 */
#include "framework/services/icloud/ICloud.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/platform/IGamesService.h"
#include "engine/platform/Services.h"

namespace Zeph::ICloud {
namespace {

using enum CloudFetch::Outcome;

constexpr int FetchAttempts = 3;
constexpr float SecondsBetweenAttempts = 1;

// A type of its own, so that Lasting keeps this source apart from any other TaskSource<bool>.
struct InitTaskCompletionSource : TaskSource<bool> {};

ISavedGames& cloudSaveProvider() {
    return Services::Get<ISavedGames>();
}

void OnAuthenticated(bool success, const std::string& message) {
    if (success) {
        Log::Info("Social authenticated successfully.");
    } else {
        Log::Error("Social authenticate error: " + message);
    }
    // A refusal completes the source too, so those who wait go on with false instead of waiting
    // forever.
    Lasting<InitTaskCompletionSource>().SetResult(success);
}

Task<bool> IsAvailable() {
    const bool isSignedIn = co_await Init();
    if (!isSignedIn) co_return false;
    co_return cloudSaveProvider().IsEnabled();
}

Task<CloudFetch> FetchOnce(std::string name) {
    try {
        const std::vector<std::string> names = co_await cloudSaveProvider().ListNames();
        if (names.empty()) Log::Info("No saved game found");
        for (const std::string& each : names) {
            Log::Info("Found saved game with name " + each);
        }

        std::optional<ISavedGames::Bytes> bytes = co_await cloudSaveProvider().Load(name);
        if (bytes) co_return CloudFetch{Found, std::move(*bytes)};
        // No bytes alone does not prove that nothing is stored. With names {"a"}, asking for "b"
        // gives NoneStored, but asking for "a" falls through to Unreadable, as an exception does.
        if (std::ranges::count(names, name) == 0) co_return CloudFetch{NoneStored};
    } catch (const std::exception& error) {
        Log::Warning(Format("Cannot read the saved game {0}: {1}", name, error.what()));
    }
    co_return CloudFetch{Unreadable};
}

// The parameters are taken by value because the coroutine may still need them after
// SaveProgressToCloud() has returned.
Task<> Send(ISavedGames::Bytes progress, SavedGameMetadata metadata, std::string name) {
    const bool isAvailable = co_await IsAvailable();
    if (isAvailable) co_await cloudSaveProvider().Save(name, progress, metadata);
}

} // namespace

Task<bool> Init() {
    const Task<bool> signIn = Lasting<InitTaskCompletionSource>().GetTask();
    // Once there is an answer, no new sign-in starts, even if it was false.
    if (!signIn.IsDone()) {
        Services::Get<IGamesService>().Activate();
        Services::Get<IGamesService>().Authenticate(OnAuthenticated);
    }
    return signIn;
}

Task<CloudFetch> GetProgressFromCloud(std::string saveFileName) {
    CloudFetch fetch{Unavailable};
    const bool isAvailable = co_await IsAvailable();
    // If the cloud is unavailable the loop is skipped and Unavailable stands. Otherwise only Found
    // ends it early: NoneStored is asked again as well, and the last attempt's outcome is
    // returned.
    for (int attempt = 0; isAvailable && attempt < FetchAttempts; ++attempt) {
        fetch = co_await FetchOnce(saveFileName);
        if (fetch.Result == Found) break;
        Log::Info("Loading cloud data failed, retrying in 1 second");
        co_await WaitForSeconds(SecondsBetweenAttempts);
    }
    co_return fetch;
}

void SaveProgressToCloud(ISavedGames::Bytes progress, SavedGameMetadata metadata, std::string saveFileName) {
    Send(std::move(progress), std::move(metadata), std::move(saveFileName));
}

} // namespace Zeph::ICloud
