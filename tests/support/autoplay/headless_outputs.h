/*
 * Stands in for the board, the effects and the screen, so that the rules can run without pictures
 * or sound. `BoardMirror` must be built from a field first, since its arrays start empty and the
 * checked access throws on an index outside them. From then on the calls that change what a cell
 * holds edit the arrays, while those that merely animate do nothing. The screen and the effects
 * keep a few public totals, which can be read once the rules have run.
 */
#pragma once

#include "gamefield/rules/outputs/field_outputs.h"

#include <optional>
#include <string>
#include <vector>

namespace support {

/// A board view without pictures. It keeps the cell and chip words that a real one would show, going only by what the
/// rules tell it, so that it can be compared with the model.
class BoardMirror : public game::IBoardView {
public:
    /// What differs between the views and the field, or an empty text.
    std::string FindDifference(const game::GameField& field) const;

    void build(const game::GameField& field) override;
    void addChip(int index, const game::GameFieldChipData& data, float, glm::vec3) override;
    void updateChip(int index, const game::GameFieldChipData& data, float) override;
    // Clearing a place that is already empty is accepted without a note, unlike filling one that
    // is taken.
    void destroy(int index, float, bool) override { _chips.at(index).reset(); }
    void moveChipThowPath(int index, int to, float) override;
    void swapChips(int index1, int index2, float, float, bool) override;
    void reshuffleChips(std::span<const game::ReshuffleMove> moves) override;
    // The view leaves its place here just as in `destroy`, and the data of the fake chip is not
    // kept. A chip added at the same index afterwards therefore finds the place free.
    void showFakeChip(int index, const game::GameFieldChipData&, float, float, bool) override
    {
        _chips.at(index).reset();
    }
    void HideChip(int index) override;
    void addCell(int index, const game::GameFieldCellData& data, glm::vec3) override;
    void updateCell(int index, const game::GameFieldCellData& data, float) override;
    void removeRune(int index, float) override { _runes.at(index) = game::RUNE_TYPE::none; }

    // The calls from here to `removeLeaf` change no word, so a mirror that ignores them can still
    // be compared with the model.
    void addImpulse(int, glm::vec3, float) override {}
    void playAnimation(int, std::vector<std::string>, float) override {}
    void showChipActivateAnimation(int, float) override {}
    void showChipShakeAnimation(int, float) override {}
    void showChipTapAnimation(int) override {}
    void showFailSwap(int, game::Direction, float, float, float) override {}
    void showCellHighlight(int, float, float) override {}
    void showCellShakeAnimation(int, float) override {}
    void showCellTapAnimation(int) override {}
    void showLeafVFX(int, float) override {}
    void removeLeaf(int) override {}
    void showHints(std::span<const game::PossibleMoveData> moves) override
    {
        // The span does not own its moves, so they are copied to outlast the call.
        hints.assign(moves.begin(), moves.end());
        hintsShown = true;
    }
    // The list itself stays filled, so it must be read together with `hintsShown`.
    void cancelHints() override { hintsShown = false; }

    /// The possible moves of the field as last searched, which stand while the hints are shown.
    std::vector<game::PossibleMoveData> hints;
    bool hintsShown = false;
    // Counts from the last `build`, which resets the whole object.
    int reshufflesShown = 0;

private:
    // What is kept for one chip. An empty optional means no view at all, whereas a hidden chip
    // still takes up its place.
    struct ChipView {
        game::ChipWord word;
        bool hidden = false;

        // Compares the flag as well as the word, which is how `FindDifference` notices a chip left
        // hidden.
        bool operator==(const ChipView&) const = default;
    };

    // Puts a view, or none, at an index and notes a misuse if one was there before.
    void Occupy(int index, std::optional<ChipView> view);

    // The three arrays run in parallel, with one entry for each cell index, and get their size in
    // `build`.
    std::vector<std::optional<ChipView>> _chips;
    std::vector<game::CellWord> _cells;
    std::vector<game::RUNE_TYPE> _runes;
    // The latest collision, or empty if there was none since `build`.
    std::string _misuse;
};

/// Effects and sounds that do nothing.
class SilentEffects : public game::IFieldEffects, public game::IFieldSounds {
public:
    using Position = glm::vec2;

    void showSimpleVFX(Position, game::VFX_TYPE, float, float, bool, int) override {}
    void showLinearVFX(glm::vec3, glm::vec3, game::VFX_TYPE, game::SPEC_LOGIC, float, float) override {}
    void showFlyVFX(Position, Position, game::VFX_TYPE, game::SPEC_LOGIC, int, float, float) override {}
    void showMultiVFX(Position, float, float) override {}
    void showSwapVFX(Position, game::Direction, float) override {}
    void showSwapSpecChipsVFX(Position, Position, game::GameFieldChipData, game::GameFieldChipData, float,
                              float) override
    {
    }
    void showCreateChipEffect(Position, Position, game::SPEC_TYPE, int, float) override {}
    void showCreateSpecChipVFX(Position, int, std::vector<Position>, game::SPEC_TYPE, float) override {}
    // Showing and removing are counted against each other, so the total returns to zero when each
    // marker shown has been removed, and goes below zero after one removal too many.
    void showCellTapVFX(Position) override { ++markersShown; }
    void removeCellTapVFX() override { --markersShown; }
    void ShowBoosterEffect(Position, Position, game::GamefieldBoosterType, float, float, bool) override {}
    void ShowFakeBoosterEffect(Position, Position, game::GamefieldBoosterType, float, float, bool, bool) override {}
    void showLeafVFX(Position, Position, float, float) override {}
    void ShowGoalEffect(Position, game::GOAL_TYPE, int, float, float, float, float, bool) override {}
    void ShowRuneGoalEffect(Position, game::RUNE_TYPE, float, float) override {}
    void ShowAdditionalRewardEffect(Position, float, float) override {}
    void showMagicTimeLinearVFX(glm::vec3, game::VFX_TYPE, game::SPEC_TYPE, int, float, float) override {}
    void Play(game::FieldSound, int) override {}
    void PlayLoop(game::FieldSound, float) override {}

    int markersShown = 0;
};

/// A level screen that only notes what it is told.
class HeadlessScreen : public game::ILevelScreen {
public:
    // `None` lasts until `EndGame` is called. A loss gives `Lost` whatever the bonus mode.
    // Otherwise the first bonus mode gives `Won`, and any other gives `BonusTurnOver`.
    enum class Ending { None, Lost, Won, BonusTurnOver };

    void buildBackgrounds() override { ++backgroundsBuilt; }
    void ActivateFrame() override {}
    // Shifts add up, so scrolling by 2 and later by -2 on one axis leaves that axis at zero.
    void scroll(glm::vec2 value, float, float) override { boardShift += value; }
    void updateCell(int, float) override {}
    void destroyFence(int, game::Direction, float) override {}
    void ShowEarthQuake(float) override {}
    void lockGUI() override {}
    void unLockGUI() override {}
    // Adds each reward to a running sum, which nothing here resets.
    void AddRewardMoney(int addValue, float) override { money += addValue; }
    void EndGame(game::LevelData::END_RESON reason, game::MagicTimeModeType magicTimeMode) override;
    /// Two line bombs, two bombs and a colour bomb.
    std::vector<game::StartBoosterGenerateModel> GetStartBoosterChips(game::StartBoosterType type) const override;

    Ending ending = Ending::None;
    int money = 0;
    int backgroundsBuilt = 0; ///< Once at the start, and again whenever a trigger changes the field.
    glm::vec2 boardShift{};
};

} // namespace support
