/*
 * Fills a pooled label with a level's name and its stars, and blanks it again for its next use.
 * SetValues relies on Reset having run before it, because it only lights stars and never puts one
 * out.
 */
#include "game/menu/StarTextController.h"

#include "engine/scene/SceneObject.h"
#include "framework/utilities/text/FastString.h"
#include "game/save/SylvaDataController.h"
#include "game/tables/Images.h"
#include "game/tables/LanguageManagerGenerated.h"

namespace Sylva {

void StarTextController::Describe(Fields<StarTextController>& fields) {
    fields.Add("LevelText", &StarTextController::LevelText);
    fields.Add("Stars", &StarTextController::Stars);
    fields.Add("cg", &StarTextController::cg);
}

void StarTextController::SetValues(int levelNumber) {
    // Caps the count at the images there are, so that a larger stored number cannot index past the
    // end.
    const int won = std::min(SylvaDataController::GetStars(levelNumber), static_cast<int>(Stars.size()));
    for (int star = 0; star < won; ++star) {
        Stars[star]->Picture = Images::Instance().ImageStarComplete;
    }
    LevelText->SetText(FastString::Format(LanguageManagerGenerated::get_level(), levelNumber));
}

// Keeps the pool entry, through which the label's owner later despawns it.
void StarTextController::Reset(PoolEntry entry) {
    po = std::move(entry);
    for (const Ref<Image>& star : Stars) {
        star->Picture = Images::Instance().ImageStarIncomplete;
    }
    LevelText->SetText("");
    GetSceneObject().SetActive(false);
}

} // namespace Sylva
