/*
 * Loads the preload assets once and lets all callers wait for the same task, which lives in a
 * Lasting slot until EditorInit() clears it.
 */
#include "framework/services/buildconfig/BuildConfigLoader.h"

#include "framework/content/catalog/CatalogDataAsset.h"

namespace Zeph::BuildConfigLoader {
namespace {

// A type of its own, so that its Lasting slot is shared with no other optional task.
struct SharedRun : std::optional<Task<>> {};

Task<> PreloadAll() {
    const auto handle = Catalog::LoadAssetsAsync("preload");
    co_await CatalogHandleExtensions::GetAwaiter(handle);
    // Checked before the result is read. Rethrowing makes the shared task fail, so its waiters see
    // the error.
    if (handle.Error()) std::rethrow_exception(handle.Error());

    // Two passes, so that whoever hears of the finish finds every instance set.
    for (const AnyAsset& asset : handle.Result()) {
        if (auto* preload = asset.Implementing<IAsyncPreload>()) preload->Preload(asset);
    }
    for (const AnyAsset& asset : handle.Result()) {
        if (auto* listener = asset.Implementing<ICatalogLoadFinished>()) listener->OnLoadFinished();
    }
}

} // namespace

Task<> InitializeAsync() {
    SharedRun& run = Lasting<SharedRun>();
    // Tests whether a run was started, not whether it has finished, so a call during loading joins
    // that run.
    if (!run) run.emplace(PreloadAll());
    return *run;
}

const std::optional<Task<>>& initializeSource() {
    return Lasting<SharedRun>();
}

void EditorInit() {
    Lasting<SharedRun>().reset();
}

} // namespace Zeph::BuildConfigLoader
