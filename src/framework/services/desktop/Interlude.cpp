/*
 * Acts as an advert network by showing a full-screen sheet. Init and Load reply through events a
 * frame later; Show opens an Interlude, whose Finished event becomes the advert's Rewarded and
 * Closed. A successful showing uses up the load, so Load has to be called again before the next.
 */
#include "framework/services/desktop/Interlude.h"

#include "engine/tasks/Task.h"

namespace Zeph {
namespace {

class InterludeAdvert final : public IAdvert, public Referable {
public:
    explicit InterludeAdvert(bool rewards) : rewards(rewards) {}

    void Load() override { LoadSoon(); }
    bool IsReady() const override { return isLoaded; }

    void Show(const std::string&, int showing) override {
        // When Play does not succeed, isLoaded stays set and the advert can be tried again without
        // another Load.
        if (!isLoaded || !Guarded([&] { Play(showing); })) return DisplayFailed();
        isLoaded = false;
        Displayed();
    }

private:
    Task<> LoadSoon() {
        co_await NextFrame();
        isLoaded = true;
        Loaded();
    }

    void Play(int showing) {
        auto& interlude = SystemSheet::Open<Interlude>(Interlude::TemplatePath);
        // With a reward at stake the back key does nothing, so Finished waits for the animation to
        // call Finish.
        interlude.CanBeSkipped = !rewards;
        interlude.Finished.Add(*this, [this, showing] {
            // The reward goes out before Closed, so a listener to Closed can already tell whether
            // it was earned.
            if (rewards) Rewarded(showing);
            Closed();
        });
    }

    bool rewards;
    bool isLoaded = false;
};

class InterludeNetwork final : public IAdNetwork, public Referable {
public:
    void ValidateIntegration() override { Templates::Get(Interlude::TemplatePath); }
    void Init(const std::string&) override { StartSoon(); }

    std::unique_ptr<IAdvert> CreateRewarded(const std::string&) override {
        return std::make_unique<InterludeAdvert>(true);
    }

    std::unique_ptr<IAdvert> CreateInterstitial(const std::string&) override {
        return std::make_unique<InterludeAdvert>(false);
    }

private:
    Task<> StartSoon() {
        // Waiting a frame lets Init return to its caller before InitSucceeded is raised.
        co_await NextFrame();
        InitSucceeded();
    }
};

} // namespace

void Interlude::Describe(Fields<Interlude>& fields) {
    fields.Inherit<SystemSheet>();
    fields.Method("Finish", &Interlude::Finish);
}

void Interlude::Finish() {
    if (!IsOpen()) return;
    Close();
    Finished();
}

void Interlude::OnBackPressed() {
    if (CanBeSkipped) Finish();
}

std::shared_ptr<IAdNetwork> MakeInterludeNetwork() {
    return std::make_shared<InterludeNetwork>();
}

} // namespace Zeph
