/*
 * Builds a strip with one button per level, refreshes it each time it is shown, and scrolls it to
 * the selected level. A tap goes from OnButtClick to SelectLevel, which moves the highlight and
 * then tells the map listeners, among them the planet. ShowGUI has to come before SelectLevel,
 * which uses the strip without checking that it exists.
 */
#include "game/menu/MapSelector.h"

#include "engine/base/Format.h"
#include "engine/ui/Button.h"
#include "framework/content/uitools/UIRaycastReceiver.h"
#include "framework/runtime/callbackmanager/CallbackManager.h"
#include "game/app/AppController.h"
#include "game/events/EventQueue.h"
#include "game/menu/MainMenuController.h"
#include "game/screens/Screens.h"
#include "game/tables/Images.h"

namespace Sylva {
namespace {

constexpr Vector2 LockSize{48, 48};
/// A number's rectangle fills its whole field, and catches the taps that miss the lock's.
constexpr Vector2 FieldSize{136, 130};
constexpr float NumberFontSize = 76;
constexpr Color LockColor{0.6f, 0.75f, 0.9f, 0.8f};

/// The strip stays at its start up to this level, and then moves on by a step for each.
constexpr int LastUnscrolledLevel = 3;
constexpr float ScrollStep = 1.1538461f / 24;
constexpr float ScrollSeconds = 0.25f;

/// Adds a child with a graphic that a finger can hit.
template <class T>
T& AddTarget(Transform& parent, std::string name, Vector2 size) {
    // The object is created directly under its parent, so the size set next belongs to a child of
    // that parent.
    SceneObject& object = SceneObject::Create(std::move(name), parent.GetSceneObject().GetScene(), &parent);
    RectTransform::Of(object).SetSizeDelta(size);
    T& graphic = object.AddComponent<T>();
    object.AddComponent<UIRaycastReceiver>();
    return graphic;
}

} // namespace

void MapSelector::Describe(Fields<MapSelector>& fields) {
    fields.Add("NumberBase", &MapSelector::NumberBase);
    fields.Add("SelectedFieldBackground", &MapSelector::SelectedFieldBackground);
    fields.Add("scrollRect", &MapSelector::scrollRect);
    fields.Add("panelTween", &MapSelector::panelTween);
    fields.Add("cachedFont", &MapSelector::cachedFont);
    fields.Add("cachedLockImage", &MapSelector::cachedLockImage);
    fields.Add("selectionImage", &MapSelector::selectionImage);
}

void MapSelector::ShowGUI() {
    if (!current) {
        current = Screens::Create<MapSelector>("GUI/MapSelectorGUI");
        // Runs only for a new strip, since SetupLevels appends its buttons and a second run would
        // double them.
        current->SetupLevels();
    }
    // Repeated at each showing, because levels may have been completed since the last one.
    current->SetupLevelValues();
    current->panelTween->show(false);
}

void MapSelector::HideGUI() {
    if (current) current->panelTween->hide();
}

void MapSelector::SelectLevel(int levelNumber, bool shouldNotify) {
    // The highlight moves before the listeners hear of it. Without notification only the strip
    // changes, and the planet stays as it is.
    current->Select(levelNumber);
    if (shouldNotify) EventQueue::NotifyOnMapSelected(levelNumber);
}

void MapSelector::SetupLevels() {
    // Levels count from 1 and the two lists from 0, so level n is found at index n - 1 in both.
    for (int level = 1; level <= AppController::MAXIMUM_AVAILABLE_LEVELS; ++level) {
        Image& lock = AddTarget<Image>(*NumberBase, Format("ImageLock: {0}", level), LockSize);
        // The level is captured by value, so each button keeps its own number after the loop has
        // moved on.
        lock.GetSceneObject().AddComponent<Button>().Clicked.Add(*this, [this, level] { OnButtClick(level); });
        levelLocks.emplace_back(lock);

        // The number hangs from the lock, which carries the button, and its larger rectangle
        // widens the area that can be tapped.
        Text& number = AddTarget<Text>(lock.GetTransform(), Format("LevelSelector: {0}", level), FieldSize);
        number.Typeface = cachedFont;
        number.FontSize = NumberFontSize;
        number.Wraps = false;
        levelTexts.emplace_back(number);
    }
}

void MapSelector::SetupLevelValues() {
    for (int index = 0; index < std::ssize(levelLocks); ++index) {
        // With 5 open levels, indices 0 to 4 are open and show the numbers 1 to 5.
        const bool isOpen = index < MainMenuController::OpenLevelCount();
        // Both kinds get the same picture and differ in colour and text, so a newly opened level
        // needs no new button.
        levelLocks[index]->Picture = Images::Instance().MapLockedImage;
        levelLocks[index]->SetColor(isOpen ? Color() : LockColor);
        levelTexts[index]->SetText(isOpen ? ToText(index + 1) : "");
    }
}

void MapSelector::OnButtClick(int levelNumber) {
    // Taps on locked levels end here. SelectLevel does not check, so other callers must pass an
    // open level themselves.
    if (levelNumber <= MainMenuController::OpenLevelCount()) SelectLevel(levelNumber, true);
}

void MapSelector::OnCallback(int, float time) {
    // The method ID is ignored because scrolling is the only callback this class starts.
    scrollRect->SetHorizontalNormalizedPosition(Lerp(currentNormalizedPos, newNormalizedPos, time));
}

void MapSelector::Select(int levelNumber) {
    SelectedFieldBackground->SetActive(false);
    // The highlight is one object that moves from lock to lock. A level number outside the strip
    // makes at() throw.
    SelectedFieldBackground->GetTransform().SetParent(&levelLocks.at(levelNumber - 1)->GetTransform(), false);
    // Puts the highlight ahead of the number among the lock's children, as its background.
    SelectedFieldBackground->GetTransform().SetSiblingIndex(0);
    SelectedFieldBackground->SetActive(true);

    // Starting from where the strip is now lets a new selection take over in the middle of a
    // scroll without a jump.
    currentNormalizedPos = scrollRect->HorizontalNormalizedPosition();
    // Level 3 and those before it give 0, and level 10 gives 7 steps, about 0.34. Level 24 would
    // give about 1.01, which the clamp brings back to 1.
    newNormalizedPos = Clamp01(static_cast<float>(levelNumber - LastUnscrolledLevel) * ScrollStep);
    // Two scrolls running at once would both set the position.
    ScrollToLevelToken.Cancel();
    ScrollToLevelToken =
        CallbackManager::PeriodicCallback(this, MID_SCROLL_TO_LEVEL, ScrollSeconds, /*unscaled*/ false);
}

} // namespace Sylva
