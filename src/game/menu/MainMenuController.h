#pragma once

#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Physics3D.h"
#include "framework/content/audio/AudioSourceComp.h"
#include "framework/runtime/behaviours/ZephBehaviour.h"
#include "framework/runtime/callbackmanager/CallbackBehaviour.h"
#include "game/events/Listeners.h"

namespace Sylva {

class CirclePulsator;
class MainMenuGUIController;
class VictoryScreenGUIController;

/// The planet of the main menu: opens its gates, lifts its darkness, and lets the player turn it and pick a level.
class MainMenuController final : public CallbackBehaviour<ZephBehaviour>,
                                 public IInputListener,
                                 public IMapSelectedListener,
                                 public IKeyDownListener {
public:
    static constexpr std::string_view TypeName = "MainMenuController";
    static void Describe(Fields<MainMenuController>& fields);

    // These act on the controller of the loaded menu, and do nothing when there is none.

    /// Builds the menu once its scene has loaded.
    static void Init();
    static void SetupGates();
    /// By level number; gate 0 is where the road begins.
    static std::span<const Ref<Transform>> GetGates();
    static void ShowPlayButton(bool visible);

    /// How many levels the player may enter: those completed, and the next.
    static int OpenLevelCount();
    /// The middle of a gate's collider, in the world.
    static Vector3 CenterOf(const Transform& gate);

    /// A tap on the selected gate.
    void StartLevel();
    /// A tap on the play marker.
    void StartLevelButtonTap();

    void OnMapSelected(int levelNumber) override;
    void OnKeyDown(KeyCode key) override;
    void OnPointerPress(int touchID, Vector3 position, bool isGUIHit, float timeOfLastClick, bool isHeldDown) override;
    void OnPointerRelease(int touchID, Vector3 position, bool isGUIHit) override;
    void OnCallback(int methodID, float time) override;

    /// Degrees of turn for a drag across the screen.
    float RotationSpeed = 0;
    /// The share of the turning speed that is left after a frame.
    float RotationDragRate = 0;
    /// How steeply the darkness thickens with the distance from a gate, and how far out that begins.
    float Range = 20;
    float Blend = 5;

    Ref<CirclePulsator> playButton;
    /// The pivot at the planet's centre that carries the camera.
    Ref<Transform> MainCam;
    std::vector<Ref<Transform>> Gates;
    Asset<Material> DarknessMaterial;
    Ref<SceneObject> Darkness;
    Ref<SceneObject> PlanetGlowBlack;
    Ref<SceneObject> PlanetBright;
    Ref<MeshRenderer> darknessMeshFilter;
    Ref<SceneObject> StartLevelButton;

private:
    enum {
        MID_DELAYED_INIT_INTERNAL,
        MID_ROTATE_TO_GATE,
        MID_ROTATE_TO_GATE_FINISHED,
        MID_CBUPDATE,
        MID_FREE_STUFF_AVAILIBILITY_CHECKER,
    };
    static constexpr int NoTouch = -1;

    void OnEnable() override;
    void OnDisablePartial() override;

    void InitInternal();
    void DelayedInitInternal();
    void SetupGatesInternal();
    void UpdateMaterial();
    bool IsPlanetFreed() const;

    void CBUpdate();
    void TurnCamera();
    void PickGate(Vector2 screenPoint);
    /// The two ways into a level differ only in what they log.
    void LoadSelectedLevel(std::string_view logLine);
    void StartRotateToGate();
    void RotateToGate(float progress);
    Quaternion RotationFacing(int level) const;

    static inline Ref<MainMenuController> currentController;

    Ref<MainMenuGUIController> currentGUI;
    Ref<VictoryScreenGUIController> victoryScreen;
    AudioPlayerRef currentMusic;
    AudioPlayerRef ambientSound;
    int completedLevels = 0;
    int SelectedGateLevel = 0;
    /// The count of completed levels that the darkness was last lit for.
    std::optional<int> litLevels;
    /// Room for a shader that lights the darkness gate by gate; the mesh's colours do that now.
    std::vector<Vector4> ShaderArray;

    bool isRotationInitialized = false;
    Quaternion currentRotation;
    Quaternion targetRotation;
    Vector3 menuRotationStartPoint;

    int rotaterTouchID = NoTouch;
    bool isRotating = false;
    /// Whether the turning touch may still end as a tap.
    bool isTap = false;
    Vector3 firstMousePos;
    Vector3 lastMousePos;
    float timeOfFirstClick = 0;
    /// Degrees a frame.
    Vector3 vToRotate;
    /// The last tap, and what it hit.
    Ray ray;
    RaycastHit3D rayinfo;

    Token DelayedInitInternalToken{this};
    Token RotateToGateToken{this};
    Token CBUpdateToken{this};
    Token FreeStuffAvailibilityCheckerToken{this};
};

} // namespace Sylva
