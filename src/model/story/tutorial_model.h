#pragma once

#include "core/vocabulary.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class UserData;

/// A run of steps that point at things and wait for the player. It starts when one of its conditions is met.
struct TutorialModel {
    struct StartCondition;
    struct Step;
    struct StepHighlight;

    static void Describe(Fields<TutorialModel>& fields);

    /// Whether the player is where `condition` wants them. The start-boosters event is the only one it can ask for.
    static bool Check(const StartCondition& condition, const UserData& user, bool isScenarioActive,
                      bool isStartBoostersEventActive);

    std::string id;
    bool isRepeating = false;
    bool runInScenario = false;
    bool disableWorldInput = true;
    bool waitInScenario = true; ///< The scenario step that starts it waits for its end.
    std::vector<Step> steps;
    std::vector<std::shared_ptr<StartCondition>> startConditions;
};

/// The kind of a condition says when it is looked at; these members say what must hold then. Numbers below 0 and
/// absent ids are not tested.
struct TutorialModel::StartCondition {
    struct WorldStartCondition;
    struct UiStartCondition;
    struct QuestStartCondition;
    struct CustomEventStartCondition;
    struct ScenarioEndCondition;

    virtual ~StartCondition() = default;
    static void Describe(Fields<StartCondition>& fields);
    static void DescribeFamily(engine::Family<StartCondition>& family);

    // Levels are compared with the highest completed one.
    int match3levelMin = -1;
    int match3levelNot = -1;
    int match3levelMax = -1;
    int match3level = -1;
    std::optional<std::string> activeEvent;
    int stars = -1;
    int minStars = -1;
    std::vector<std::string> quests; ///< All must be active.
    std::optional<std::string> questNotStarted;
    std::optional<std::string> questCompleted;
    std::optional<std::string> questNotCompleted;
    std::optional<std::string> haveNoConstruction;
    std::optional<std::string> unlockedVisual;
    bool inScenario = false;
};

struct TutorialModel::StartCondition::WorldStartCondition final : StartCondition {};

/// A window or a panel opens or closes.
struct TutorialModel::StartCondition::UiStartCondition final : StartCondition {
    static void Describe(Fields<UiStartCondition>& fields);

    std::string id;
    bool onClose = false;
    bool isPanel = false;
};

struct TutorialModel::StartCondition::QuestStartCondition final : StartCondition {
    static void Describe(Fields<QuestStartCondition>& fields);

    std::string id;
};

struct TutorialModel::StartCondition::CustomEventStartCondition final : StartCondition {
    static void Describe(Fields<CustomEventStartCondition>& fields);

    std::string eventName;
};

struct TutorialModel::StartCondition::ScenarioEndCondition final : StartCondition {
    static void Describe(Fields<ScenarioEndCondition>& fields);

    std::string id;
};

enum class HighlightType { world, gui, geometry };
enum class HighlightShape { none, ellipse, rect };

/// A hole in the tutorial's shade, with a pointer and a speech bubble.
struct TutorialModel::StepHighlight {
    struct WorldHighlight;
    struct GuiHighlight;
    struct GeometryHighlight;

    /// A hand or an arrow.
    struct PointerConfig {
        static void Describe(Fields<PointerConfig>& fields);

        /// Where `targetGO` is, or without one `targetPosition`.
        Vec3 GetTargetPosition() const;

        int rotation = 0;
        int offset = 0;
        Vec3 pointerOffset{0};
        Ref<Node> targetGO; ///< Set while the tutorial runs.
        /// Set while the tutorial runs for a target on the interface: the offsets are then in the units of its
        /// 1920x1080 layout, and follow the canvas as the camera zooms. Otherwise they are in world units.
        bool onCanvas = false;
        Vec3 targetPosition{0};
        int additionalMovementDistance = 0;
        int additionalScaleFactor = 1;
        bool scaleFromDefaultCameraSize = false;
    };

    virtual ~StepHighlight() = default;
    static void Describe(Fields<StepHighlight>& fields);
    static void DescribeFamily(engine::Family<StepHighlight>& family);

    HighlightType type{};
    HighlightShape shape{};
    int width = 0;
    int height = 0;
    Vec3 offset{0};
    int expand = 0;
    std::optional<PointerConfig> hand;
    std::optional<PointerConfig> arrow;
    bool suppressAnimation = false;
    bool suppress = false;
    std::string bubbleLocaleId;
    bool bubbleCenterText = false;
    Vec2 bubbleOffset{0};
    float overrideBubbleFontSize = -1; ///< -1 keeps the bubble's own.
    float bubbleMinHeight = -1;        ///< -1 for none.
    float delay = 0.2f;                ///< Seconds.
    bool enableInputAfterAnim = false;
};

struct TutorialModel::StepHighlight::WorldHighlight final : StepHighlight {
    static void Describe(Fields<WorldHighlight>& fields);

    std::string target; ///< A key object.
    std::string character;
};

struct TutorialModel::StepHighlight::GuiHighlight final : StepHighlight {
    static void Describe(Fields<GuiHighlight>& fields);

    std::string target; ///< A window or a panel.
    std::string element;
    bool makeNonTransparent = false;
    bool interactable = true;
};

/// A plain place on the screen. It is made in code, and never read from a file.
struct TutorialModel::StepHighlight::GeometryHighlight final : StepHighlight {
    Vec3 position{0};
};

/// What a step does for the player.
struct TutorialStepAction {
    enum class ActionType { closeWindow, openWindow, playMatch3, blinkElement };

    static void Describe(Fields<TutorialStepAction>& fields);

    ActionType type{};
    std::string target;
    std::string param;
};

struct TutorialModel::Step {
    /// What the step waits for.
    struct CompleteCondition {
        enum class ConditionType {
            soft,
            objectSelected,
            objectAdded,
            openWindow,
            closeWindow,
            startMatch3,
            completeQuest,
            selectStartBooster,
            customEvent,
        };

        static void Describe(Fields<CompleteCondition>& fields);

        ConditionType type{};
        std::string target;
    };

    static void Describe(Fields<Step>& fields);

    std::optional<CompleteCondition> completeCondition;
    std::optional<TutorialStepAction> action;
    bool dontHideDialog = false;
    std::string dialogId;
    bool disableGuiInput = false;
    bool actionAndPointers = false; ///< Shows the pointers although there is an action.
    std::string bubbleLocaleId;
    Vec2 bubblePosition{0};
    std::vector<std::shared_ptr<StepHighlight>> highlights;
};

} // namespace game
