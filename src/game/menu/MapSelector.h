#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/content/uitools/HerpElement.h"
#include "framework/runtime/behaviours/ZephBehaviour.h"
#include "framework/runtime/callbackmanager/CallbackBehaviour.h"
#include "game/Sylva.h"

namespace Sylva {

/// The main menu's strip of level buttons.
class MapSelector final : public CallbackBehaviour<ZephBehaviour> {
public:
    static constexpr std::string_view TypeName = "MapSelector";
    static void Describe(Fields<MapSelector>& fields);

    static void ShowGUI();
    static void HideGUI();
    /// Highlights the level and scrolls to it.
    static void SelectLevel(int levelNumber, bool shouldNotify);

    /// Builds the buttons.
    void SetupLevels();
    /// Gives open levels their number and the others a lock.
    void SetupLevelValues();
    void OnButtClick(int levelNumber);

    void OnCallback(int methodID, float time) override;

    Ref<Transform> NumberBase;
    Ref<SceneObject> SelectedFieldBackground;
    Ref<ScrollRect> scrollRect;
    Ref<HerpElement> panelTween;
    /// The font of the numbers; none stands for the default font.
    Asset<Font> cachedFont;
    /// Pictures that a template may leave out, as the present one does.
    Asset<Sprite> cachedLockImage;
    Ref<Image> selectionImage;

private:
    enum { MID_SCROLL_TO_LEVEL };

    void Select(int levelNumber);

    static inline Ref<MapSelector> current;

    std::vector<Ref<Text>> levelTexts;
    std::vector<Ref<Image>> levelLocks;
    float currentNormalizedPos = 0;
    float newNormalizedPos = 0;
    Token ScrollToLevelToken{this};
};

} // namespace Sylva
