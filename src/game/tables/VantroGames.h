#pragma once

#include "engine/assets/Asset.h"
#include "engine/graphics/Sprite.h"
#include "framework/storage/loader/DataAssetBase.h"

namespace Zeph {

/// A game's pages in the two stores.
struct VantrenGameURL {
    static constexpr std::string_view TypeName = "VantrenGameURL";
    static void Describe(Fields<VantrenGameURL>& fields) {
        fields.Add("GooglePlayURL", &VantrenGameURL::GooglePlayURL);
        fields.Add("AppleStoreURL", &VantrenGameURL::AppleStoreURL);
    }

    std::string GooglePlayURL;
    std::string AppleStoreURL;
};

/// Another game of ours.
struct VantroGame {
    static constexpr std::string_view TypeName = "VantroGame";
    static void Describe(Fields<VantroGame>& fields) {
        fields.Add("Id", &VantroGame::Id);
        fields.Add("Name", &VantroGame::Name);
        fields.Add("Background", &VantroGame::Background);
        fields.Add("URL", &VantroGame::URL);
    }

    const std::string& StoreDependentURL() const { return URL.GooglePlayURL; }

    /// What the save record knows it by.
    int Id = 0;
    std::string Name;
    Asset<Sprite> Background;
    VantrenGameURL URL;
};

/// The games that the menu promotes, from assets/resources/VantroGames.json.
struct VantroGames final : DataAssetBase<VantroGames> {
    static constexpr std::string_view TypeName = "VantroGames";
    static void Describe(Fields<VantroGames>& fields) { fields.Add("Games", &VantroGames::Games); }

    std::vector<VantroGame> Games;
};

} // namespace Zeph
