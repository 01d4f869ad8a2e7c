#pragma once

#include "framework/storage/storagemanager/StorageManager.h"
#include "game/Sylva.h"

namespace Sylva {

/// A small stored record of settings that the game itself never changes.
struct ServerConfig {
    static constexpr std::string_view TypeName = "ServerConfig";
    static constexpr std::string_view SERVER_KEY = "ServerConfig";
    static void Describe(Fields<ServerConfig>& fields) { fields.Add("TBV", &ServerConfig::TBV); }

    static ServerConfig& Instance() { return *StorageManager::Data<ServerConfig>(); }

    std::int64_t TimeBetweenVideoAsTicks() const { return TBV * TicksPerSecond; }

    /// The least time between two interstitial adverts, in seconds.
    int TBV = 300;

private:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
};

} // namespace Sylva
