/*
 * Measures one update pass of the callback manager over a thousand registered receivers that do
 * next to nothing, so that the cost of the dispatch itself dominates.
 */
#include "framework/runtime/callbackmanager/CallbackReceiver.h"

#include <benchmark/benchmark.h>

namespace Zeph {
namespace {

struct Ticker final : CallbackReceiver {
    void OnCallback(int /*methodID*/, float time) override { Elapsed += time; }

    float Elapsed = 0;
    Token UpdateToken{this};
};

void PassOverPerFrameJobs(benchmark::State& state) {
    // The vector gets its full size at once, because the manager is handed the tickers' addresses
    // and growth would move them.
    std::vector<Ticker> tickers(state.range(0));
    for (Ticker& ticker : tickers) {
        ticker.UpdateToken = CallbackManager::OnUpdate(&ticker, 0);
    }
    for (auto _ : state) {
        CallbackManager::RunPass(RUNNER_TYPE_UPDATE);
    }
    // The registrations are given up while the tickers still exist.
    for (Ticker& ticker : tickers) {
        ticker.FreeTokens();
    }
}
BENCHMARK(PassOverPerFrameJobs)->Arg(1000);

} // namespace
} // namespace Zeph
