/*
 * Holds scripted scenes as a list of scenarios, each with an ordered list of polymorphic steps.
 * The base step carries the timing that the kinds share, `DescribeFamily` ties a tag in the data
 * to a concrete kind, and code that handles a step asks `As` for the kind it knows. Shared
 * pointers keep a scenario alive for as long as a caller holds it.
 */
#pragma once

#include "core/vocabulary.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One step of a scenario. Its kinds are defined in scenario_steps.h.
struct ScenarioStepModel {
    struct CharacterScenarioStep;
    struct CreatePersonageScenarioStep;
    struct HidePersonageScenarioStep;
    struct MovePersonageThrowPathScenarioStep;
    struct FreeMovePersonageScenarioStep;
    struct PersonageRotateScenarioStep;
    struct HeadRotateScenarioStep;
    struct PersonageAnimationScenarioStep;
    struct PersonageSpeechScenarioStep;
    struct BirdsFly;
    struct DialogScenarioStep;
    struct MoveCameraScenarioStep;
    struct ZoomCameraStep;
    struct BuildingUpgradeScenarioStep;
    struct BuildingVisualScenarioStep;
    struct BuildingAnimationScenarioStep;
    struct UnlockZone;
    struct LightScenarioStep;
    struct WeatherScenarioStep;
    struct BlackStep;
    struct CinemaStep;
    struct ImageStep;
    struct SplitScreenStep;
    struct MusicStep;
    struct StartCartoon;
    struct MiniGame;
    struct TutorialScenarioStep;
    struct RewardScenarioStep;
    struct DownloadExpansionPack;

    virtual ~ScenarioStepModel() = default;
    static void Describe(Fields<ScenarioStepModel>& fields);
    static void DescribeFamily(engine::Family<ScenarioStepModel>& family);

    /// This step as a `Kind`, or null when it is none.
    template <class Kind>
    const Kind* As() const
    {
        // Matches derived types too: `As<CharacterScenarioStep>()` answers a speech step. `Kind`
        // must be complete, so the caller includes scenario_steps.h. The pointer owns nothing and
        // is good only while the step lives.
        return dynamic_cast<const Kind*>(this);
    }

    float delay = 0;    ///< Seconds before the action.
    float duration = 0; ///< Seconds that it takes.
    // Read under the same key as the family's tag; a step made in code has it empty until it is
    // set.
    std::string type;
    int mirelLineIndex = 0;
};

using ScenarioSteps = std::vector<std::shared_ptr<ScenarioStepModel>>;

/// A scripted scene in the world.
struct ScenarioItemModel {
    static void Describe(Fields<ScenarioItemModel>& fields);

    std::string id;
    ScenarioSteps steps;
};

struct ScenariosModel {
    static void Describe(Fields<ScenariosModel>& fields);

    bool HasScenario(std::string_view id) const { return GetScenario(id) != nullptr; }
    std::shared_ptr<ScenarioItemModel> GetScenario(std::string_view id) const;

    std::vector<std::shared_ptr<ScenarioItemModel>> Scenarios;
};

} // namespace game
