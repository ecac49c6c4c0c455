#pragma once

#include "engine/base/signal.h"
#include "engine/json/fields_fwd.h"
#include "gamefield/rules/model/booster_types.h"
#include "gamefield/rules/model/cell_data.h"
#include "gamefield/rules/model/generator_data.h"
#include "gamefield/rules/model/goal_data.h"
#include "gamefield/rules/model/tutorial_data.h"
#include "gamefield/rules/model/viewport_trigger_data.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class RewardModel;

/// A cell through which some kinds of chip leave the field.
struct ExitData {
    static void Describe(engine::Fields<ExitData>& fields);

    int index = 0;
    std::vector<SPEC_TYPE> types;
};

/// One level: what its file says, and the progress of the attempt being played.
class LevelData {
public:
    enum class END_RESON { NONE, WIN, LOSE };

    /// Reads and checks the text of a level file. A level that cannot be played is refused with an exception whose
    /// message names `fileName` and the key at fault.
    static std::shared_ptr<LevelData> Parse(std::string_view text, std::string_view fileName);
    static void Describe(engine::Fields<LevelData>& fields);

    int MovesCount() const { return _movesCount; }
    /// Raises `MovesCountChange` if the value differs.
    void SetMovesCount(int moves);
    int ReshuffleCount() const { return _reshuffleCount; }

    /// Starts a new attempt. The chosen start boosters stay.
    void Reset();
    void ActivateStartBoosters(std::vector<StartBoosterType> types);
    /// Counts a reshuffle and raises `Reshuffled`.
    void Reshuffle();

    /// The words at a place of the field. The lists may be shorter than it: the rest is plain cells with random chips.
    CellWord GetCellWord(int index) const;
    ChipWord GetChipWord(int index) const;
    /// The chip with which a cell starts, if any. A plain one without a colour is yet to be given one.
    std::optional<GameFieldChipData> GetStartChip(int index) const;
    /// The last exit given for a cell, or null.
    const ExitData* GetExitForIndex(int index) const;
    /// The last generator rules given for a cell, or null.
    const GameFieldGeneratorData* GetGeneratorForIndex(int index) const;
    /// The generator cells that can ever emit a chip, among them those that a viewport trigger puts on the field.
    std::vector<int> GetGeneratorIndexes() const;
    /// The viewport triggers that can apply: none if the field fits its window, and none after one that follows the
    /// goals, since that one is never used up.
    std::span<const LevelGameFieldViewportTriggerData> GetViewportTriggers() const;

    // From the file. Lists by cell run row by row from the top left.
    bool isHard = false;
    std::string background; ///< The sprite behind the board; empty for the usual one.
    int fieldWidth = 0;
    int fieldHeight = 0;
    int originMovesCount = 0;
    std::vector<GoalData> goals;
    std::vector<int> colorsWeights; ///< Entry i is the weight of colour i + 1.
    std::vector<ChipWord> chips;
    std::vector<CellWord> cells;
    std::vector<std::uint32_t> runes;
    std::vector<std::vector<int>> zones;    ///< Flower beds that bloom together.
    std::vector<int> start_booster_indexes; ///< Cells that start boosters leave alone.
    std::vector<ExitData> exits;
    std::vector<GameFieldGeneratorData> generatorsData;
    std::vector<LevelGameFieldViewportTriggerData> viewPortTriggersData;
    std::vector<int> lemure_path;
    std::optional<GameFieldTutorialData> tutorial;
    std::vector<int> fences; ///< Pairs of cells.

    // Set by whoever loads, starts and ends the level.
    GoalsPriorityTable GoalsPriority;
    std::vector<StartBoosterType> activatedBoosters;
    std::shared_ptr<RewardModel> winReward;
    std::shared_ptr<RewardModel> additionalWinReward;

    // The running attempt.
    std::string levelKey;                           ///< Identifies it in statistics.
    std::vector<GamefieldBoosterType> UsedBoosters; ///< Those that did not come from the player's stock.
    int movesPurchaseCount = 0;
    int lemureIndex = 0; ///< The lemur's place on its path.
    int BANANAS_COUNTER = 0;
    int ROCKETS_COUNTER = 0;

    engine::Signal<int> MovesCountChange;
    /// The field has been built and can be shown.
    engine::Signal<> GameFieldReady;
    /// Play has started, or the field has come to rest with a possible move.
    engine::Signal<> CheckTutorial;
    /// Any step of the field's state machine.
    engine::Signal<> GameFieldAction;
    /// A match, with the number of those that came in quick succession before it.
    engine::Signal<int> Automatch;
    engine::Signal<> Explosion;
    engine::Signal<> Multicolor;
    engine::Signal<> Reshuffled;

private:
    void OnAfterDeserialize();

    int _movesCount = 0;
    int _reshuffleCount = 0;
};

} // namespace game
