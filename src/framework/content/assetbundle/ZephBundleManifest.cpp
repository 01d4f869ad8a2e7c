/*
 * Builds sprite geometry for manifest entries, describes the manifest's records to the serializer,
 * and indexes the entries for lookup. The index is not among the described fields, so
 * FillDictionary has to run after a manifest is read and before anything is looked up in it.
 */
#include "framework/content/assetbundle/ZephBundleManifest.h"

#include "engine/graphics/Sprite.h"
#include "framework/content/assetbundle/ZephBundleObject.h"
#include "framework/storage/byteserializer/ByteSerializer.h"

namespace Zeph {

// The two triangles index the four vertices set below and share the diagonal from vertex 0 to
// vertex 2.
ZephBundleManifestSpriteEntry::ZephBundleManifestSpriteEntry(const Sprite& sprite)
    : rect{0, 0, sprite.Size.x, sprite.Size.y}, textureRect(Rect::FromCorners(sprite.Trimmed.Min, sprite.Trimmed.Max)),
      pivot(sprite.Pivot), pixelsPerUnit(sprite.PixelsPerUnit), border(sprite.Border), triangles({0, 1, 2, 0, 2, 3}) {
    // Only the size is rounded to whole numbers; the position keeps its fraction.
    textureRect.width = std::nearbyint(textureRect.width);
    textureRect.height = std::nearbyint(textureRect.height);

    // Corners are measured from the pivot, a fraction of the full size, and scaled to units. With
    // size 100 by 50, pivot (0.5, 0.5), 100 pixels per unit and a trimmed minimum of (10, 5), this
    // gives (-0.4, -0.2).
    const Vector2 min = (sprite.Trimmed.Min - sprite.Pivot * sprite.Size) / pixelsPerUnit;
    const Vector2 max = (sprite.Trimmed.Max - sprite.Pivot * sprite.Size) / pixelsPerUnit;
    // The order goes round the rectangle from the minimum corner, and the triangle indices depend
    // on it.
    vertices = {{min.x, min.y, 0}, {min.x, max.y, 0}, {max.x, max.y, 0}, {max.x, min.y, 0}};
}

ZephBundleManifestSpriteEntry::ZephBundleManifestSpriteEntry(std::shared_ptr<Texture> texture)
    : ZephBundleManifestSpriteEntry(*Sprite::Create(std::move(texture))) {
    // A plain texture gets the measurements of a sprite made from it but no mesh: both lists
    // become absent, not empty.
    vertices.reset();
    triangles.reset();
}

void ZephBundleManifestSpriteEntry::Describe(Fields<ZephBundleManifestSpriteEntry>& fields) {
    using Entry = ZephBundleManifestSpriteEntry;
    fields.Add("rect", &Entry::rect).Tag(10);
    fields.Add("textureRect", &Entry::textureRect).Tag(15);
    fields.Add("pivot", &Entry::pivot).Tag(20);
    fields.Add("pixelsPerUnit", &Entry::pixelsPerUnit).Tag(30);
    fields.Add("extrude", &Entry::extrude).Tag(40);
    fields.Add("meshType", &Entry::meshType).Tag(50);
    fields.Add("border", &Entry::border).Tag(60);
    fields.Add("vertices", &Entry::vertices).Tag(70);
    fields.Add("triangles", &Entry::triangles).Tag(80);
}

std::string ZephBundleManifestSpriteEntry::ToString() const {
    return Format("rect: {0}, pivot: {1}, pixelsPerUnit: {2}, border: {3}", ToJson(rect), pivot, pixelsPerUnit,
                  ToJson(border));
}

// IsReferenced is not listed, so an entry read through these fields keeps its default of false.
void ZephBundleManifestEntry::Describe(Fields<ZephBundleManifestEntry>& fields) {
    using Entry = ZephBundleManifestEntry;
    fields.Add("TimeCreated", &Entry::TimeCreated).Tag(3);
    fields.Add("GUID", &Entry::GUID).Tag(5);
    fields.Add("FileID", &Entry::FileID).Tag(6);
    fields.Add("ObjectType", &Entry::ObjectType).Tag(8);
    fields.Add("LoadType", &Entry::LoadType).Tag(10);
    fields.Add("TextureLoadType", &Entry::TextureLoadType).Tag(20);
    fields.Add("Path", &Entry::Path).Tag(30);
    fields.Add("Sprite", &Entry::Sprite).Tag(40);
    fields.Add("Labels", &Entry::Labels).Tag(50);
}

void ZephBundleManifest::Describe(Fields<ZephBundleManifest>& fields) {
    fields.Add("Entries", &ZephBundleManifest::Entries).Tag(10);
}

void ZephBundleManifest::FillDictionary() {
    // Makes the call repeatable; with the old index left in place, every entry would count as a
    // duplicate.
    EntriesDictionary.clear();
    for (const auto& entry : Entries) {
        if (!entry || !entry->GUID) throw DataError("A manifest entry has no GUID");
        // The first lookup creates the GUID's inner map, and emplace refuses a file id already in
        // it. Entries ("a", 1) and ("a", 2) can stand together, but a second ("a", 1) throws and
        // leaves the index partly filled.
        if (!EntriesDictionary[*entry->GUID].emplace(entry->FileID, entry).second) {
            throw DataError(Format("The manifest lists {0} {1} twice", *entry->GUID, entry->FileID));
        }
    }
}

void ZephBundleManifestStore::Describe(Fields<ZephBundleManifestStore>& fields) {
    fields.Add("Manifest", &ZephBundleManifestStore::Manifest);
}

void ByteSerializerRegistration20::_RegisterAsSerializer() {
    ByteSerializer::Register<ZephBundleManifest, ZephBundleManifestEntry, ZephBundleManifestSpriteEntry,
                             ZephBundleObject>();
}

} // namespace Zeph
