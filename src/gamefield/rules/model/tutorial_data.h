#pragma once

#include "engine/json/fields_fwd.h"
#include "gamefield/rules/model/booster_types.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <vector>

namespace game {

/// One step of a level's tutorial: what it shows, and the only gesture that it allows.
struct GameFieldTutorialStepData {
    static void Describe(engine::Fields<GameFieldTutorialStepData>& fields);

    bool system = false; ///< Shows and allows nothing: the tutorial waits here for the field to rest.
    std::vector<int> highlightedIndexes;
    int swipeFrom = -1;
    int swipeTo = -1;
    bool anyDirection = false;
    std::string bubbleLocaleId;
    glm::vec2 bubblePosition{};
    std::string target; ///< The HUD element that a `helper` step points at.
    std::string personage;
    GamefieldBoosterType boosterId = GamefieldBoosterType::NONE;
    std::optional<std::vector<int>> boosterIndexes;
    bool helper = false;
};

/// The tutorial of a level. Once it has been read, a system step follows every authored one.
struct GameFieldTutorialData {
    static void Describe(engine::Fields<GameFieldTutorialData>& fields);

    /// The first booster that a step teaches, or `NONE`.
    GamefieldBoosterType GetBoosterTutorial() const;
    void OnAfterDeserialize();

    std::vector<GameFieldTutorialStepData> steps;
};

} // namespace game
