/*
 * Turns an address into a loaded asset in two steps: the listing gives the entry's type and path,
 * and the loader registered for that type name does the rest. The listing comes from the resource
 * cache, while the loaders and the atlas event live in one lasting state. A type must therefore be
 * registered before an address that needs it is loaded. The asynchronous forms wrap the same
 * synchronous load in a handle.
 */
#include "engine/assets/Catalog.h"

#include "engine/base/Format.h"

namespace Engine::Catalog {
namespace {

constexpr std::string_view AtlasSuffix = ".spriteatlas";

struct Entry {
    static void Describe(Fields<Entry>& fields) {
        fields.Add("address", &Entry::Address).Add("type", &Entry::Type);
        fields.Add("path", &Entry::Path).Add("labels", &Entry::Labels);
    }

    std::string Address;
    std::optional<std::string> Type;
    std::optional<std::string> Path;
    std::set<std::string, std::less<>> Labels;
};

struct Listing {
    static void Describe(Fields<Listing>& fields) { fields.Add("entries", &Listing::Entries); }

    std::vector<Entry> Entries;
};

struct State {
    std::map<std::string, AssetLoader, std::less<>> Loaders;
    Event<const std::string&, const AtlasAnswer&> AtlasRequested;
};

std::shared_ptr<const Listing> GetListing() {
    const auto listing = Resources::Load<Listing>("Catalog");
    // A game without a catalog file gets an empty listing, so atlas addresses still work.
    return listing ? listing : std::make_shared<Listing>();
}

Entry EntryAt(std::string_view address) {
    const auto listing = GetListing();
    const auto found = std::ranges::find(listing->Entries, address, &Entry::Address);
    // A listed entry wins over the built-in atlas rule below.
    if (found != listing->Entries.end()) return *found;
    if (!address.ends_with(AtlasSuffix)) throw DataError(Format("the catalog has no address \"{0}\"", address));
    // "Icons.spriteatlas" becomes type "SpriteAtlas" with path "Icons", and has no labels.
    return {std::string(address), "SpriteAtlas", std::string(address.substr(0, address.size() - AtlasSuffix.size()))};
}

} // namespace

void RegisterType(std::string_view typeName, AssetLoader load) {
    // The first loader for a name stays, so registering a type again with each typed load changes
    // nothing.
    Lasting<State>().Loaders.emplace(typeName, load);
}

AnyAsset Load(std::string_view address) {
    const Entry entry = EntryAt(address);
    // An entry that gives only the address "Config" is loaded as type "Config" from path "Config".
    const std::string type = entry.Type.value_or(entry.Address);
    const std::string path = entry.Path.value_or(entry.Address);

    const auto& loaders = Lasting<State>().Loaders;
    const auto loader = loaders.find(type);
    if (loader == loaders.end()) throw DataError(Format("the catalog names the unknown type \"{0}\"", type));
    AnyAsset asset = loader->second(path);
    // Loaders report a missing asset as null, which becomes an error here so that callers never
    // receive an empty asset.
    if (!asset) throw DataError(Format("the catalog names the unknown {0} \"{1}\"", type, path));
    return asset;
}

std::vector<std::string> Addresses(std::string_view label) {
    const auto listing = GetListing();
    std::vector<std::string> addresses;
    for (const Entry& entry : listing->Entries) {
        if (label.empty() || entry.Labels.contains(label)) addresses.push_back(entry.Address);
    }
    return addresses;
}

LoadHandle<AnyAsset> LoadAssetAsync(std::string address) {
    return LoadHandle<AnyAsset>([address] { return Load(address); });
}

LoadHandle<std::vector<AnyAsset>> LoadAssetsAsync(std::string label) {
    return LoadHandle<std::vector<AnyAsset>>([label] {
        std::vector<AnyAsset> assets;
        for (const std::string& address : Addresses(label)) {
            // A throw here discards the assets gathered so far and ends up as the handle's error.
            assets.push_back(Load(address));
        }
        return assets;
    });
}

Event<const std::string&, const AtlasAnswer&>& AtlasRequested() {
    return Lasting<State>().AtlasRequested;
}

} // namespace Engine::Catalog
