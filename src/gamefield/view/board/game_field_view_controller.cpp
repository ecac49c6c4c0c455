/*
 * Keeps the picture of the board in step with the rules through tables of views that share the
 * model's indexes. Build fills the tables. Later calls find a view by index, change the chip table
 * at once where a chip moves or leaves, and let the view play its own delayed animation. The table
 * can therefore be ahead of the screen, and calls have to come in the order of the model's
 * changes. Chip views are lent from a pool and return to it after they leave play, while a routine
 * repeats the current hint.
 */
#include "gamefield/view/board/game_field_view_controller.h"

#include "engine/base/random.h"
#include "gamefield/view/board/cell_view_controller.h"
#include "gamefield/view/board/chip_view_controller.h"
#include "gamefield/view/board/rune_view_controller.h"

#include <algorithm>

namespace game {
namespace {

/// Enough that no view has to be made during play.
constexpr int ViewsPerChip = 3;
constexpr float WaveSecondsPerRow = 0.1f;
constexpr float LeafLingerSeconds = 1;
constexpr double HintPassSeconds = 1.75;
constexpr float HintHighlightSeconds = 1;
/// A hint at a match of this many chips is too plain to have its cells lit.
constexpr std::size_t PlainMatchSize = 3;

/// Inactive at once, so that nothing of it runs in the rest of the frame.
void DestroyViews(Node& layer)
{
    for (const auto& view : layer.Children())
        view->SetActive(false);
    layer.DestroyChildren();
}

} // namespace

GameFieldViewController::GameFieldViewController(Node& board)
    : _cellsLayer(board.AddChild("cells")),
      _chipsLayer(board.AddChild("chips")),
      _chipsPoolLayer(board.AddChild("chips pool", false)),
      _runesLayer(board.AddChild("runes"))
{
}

void GameFieldViewController::build(const GameField& field)
{
    dispose();
    // Kept as a pointer and read by later calls, so the field must outlive them. It is set before
    // the loop because PositionOf and CreateChip read it.
    _field = &field;
    // Dispose has emptied the tables, so every slot starts as null and stays null where no view is
    // made.
    _cells.resize(field.cells.size());
    _chips.resize(field.chips.size());
    _runes.resize(field.runes.size());

    for (const int index : field.geometry.indexes()) {
        if (const auto* cell = field.cellAt(index))
            addCell(index, *cell, PositionOf(index));
        if (const auto* chip = field.chipAt(index)) {
            // Each chip adds three views and then takes one, so a board of 60 chips starts with
            // 120 spare ones.
            for (int i = 0; i < ViewsPerChip; ++i)
                AddChipToPool();
            _chips[index] = CreateChip(*chip, PositionOf(index));
            // Alive leaves a view invisible. The first chips appear at once, without going through
            // show.
            _chips[index]->SetAlpha(1);
        }
        // Only an anchor gets a view, so RuneAt finds null at any other index.
        if (field.runes[index].IsAnchor())
            addRune(index, field.runes[index].type);
    }
}

void GameFieldViewController::dispose()
{
    // Comes first because a waiting routine indexes the tables after its wait, and
    // RefreshCellAfter does so without a range check.
    _routines.StopAll();
    _hints.clear();
    _currentHint.reset();
    // Released and fake chips are in no table while they wait to leave, but they still sit under
    // the chips layer. Clearing by layer reaches them too.
    for (const Ref<Node>& layer : {_cellsLayer, _chipsLayer, _chipsPoolLayer, _runesLayer})
        DestroyViews(*layer);
    _chips.clear();
    _cells.clear();
    _runes.clear();
    _chipsPool.clear();
}

ChipViewController* GameFieldViewController::ChipAt(int index) const
{
    // An index outside the table counts as an empty slot, so callers need to test only the
    // pointer. After dispose this holds for every index.
    return index >= 0 && index < std::ssize(_chips) ? _chips[index].Get() : nullptr;
}

CellViewController* GameFieldViewController::CellAt(int index) const
{
    return index >= 0 && index < std::ssize(_cells) ? _cells[index].Get() : nullptr;
}

RuneViewController* GameFieldViewController::RuneAt(int index) const
{
    return index >= 0 && index < std::ssize(_runes) ? _runes[index].Get() : nullptr;
}

// The pool.

void GameFieldViewController::AddChipToPool()
{
    _chipsPool.emplace_back(engine::InstantiateInactive("ChipView", *_chipsPoolLayer).Require<ChipViewController>());
}

ChipViewController& GameFieldViewController::CreateChip(const GameFieldChipData& data, Vec3 position)
{
    // The pool can run dry while many released views still wait to leave, so another one is made
    // on demand.
    if (_chipsPool.empty())
        AddChipToPool();
    // Taken from the end, so the view that came back last is used first.
    ChipViewController& chip = *_chipsPool.back();
    _chipsPool.pop_back();

    chip.GetNode().SetParent(*_chipsLayer);
    chip.Alive(data, _field->lemureMode, position);
    return chip;
}

void GameFieldViewController::Release(ChipViewController& chip, float delay, bool needAnimation)
{
    // The view joins the pool only from this callback, once it has left play. Pooling it sooner
    // would let CreateChip lend out a view that is still on screen.
    chip.destroy(delay, needAnimation, [this](ChipViewController& gone) {
        gone.GetNode().SetParent(*_chipsPoolLayer);
        _chipsPool.emplace_back(gone);
    });
}

// Chips.

void GameFieldViewController::addChip(int index, const GameFieldChipData& data, float delay, Vec3 position)
{
    // Overwrites the slot, so a chip that was there has to be moved or destroyed first. Otherwise
    // its view would stay on the board with no index to reach it by.
    _chips[index] = CreateChip(data, position);
    // A new chip comes in a cell above the one it is made in, which is outside the frame where that is the top.
    if (position == PositionOf(index))
        _chips[index]->show(delay);
    else
        _chips[index]->ShowOnceInside();
}

void GameFieldViewController::updateChip(int index, const GameFieldChipData& data, float delay)
{
    if (auto* chip = ChipAt(index))
        chip->update(data, delay);
}

void GameFieldViewController::destroy(int index, float delay, bool needAnimation)
{
    // The slot is emptied now, even if there is a delay, so a new chip can take the index while
    // the old view is still visible. A second call for the same index finds null and does nothing.
    if (ChipAt(index))
        Release(*std::exchange(_chips[index], nullptr), delay, needAnimation);
}

void GameFieldViewController::moveChipThowPath(int index, int to, float delay)
{
    // Equal indexes leave the table alone, and only the view moves. Otherwise the target slot is
    // overwritten, so its former chip must be gone by then.
    if (index != to)
        _chips[to] = std::exchange(_chips[index], nullptr);
    if (auto* chip = ChipAt(to))
        chip->moveThrowPath(PositionOf(to), delay);
}

void GameFieldViewController::swapChips(int index1, int index2, float delay, float duration, bool mirrored)
{
    // Swapped before the lookups, so each chip is found under its new index and sent to that cell.
    // Either slot may be empty.
    std::swap(_chips[index1], _chips[index2]);
    if (auto* chip = ChipAt(index1))
        chip->moveTo(PositionOf(index1), delay, duration, false, false);
    if (auto* chip = ChipAt(index2))
        chip->moveTo(PositionOf(index2), delay, duration, true, mirrored);
}

void GameFieldViewController::reshuffleChips(std::span<const ReshuffleMove> moves)
{
    // Moves are read from a copy because they overlap. With 1 to 2 and 2 to 1, the second move
    // would otherwise read slot 2 after the first had overwritten it, and one chip would fill both
    // slots.
    const std::vector before = _chips;
    for (const ReshuffleMove& move : moves) {
        _chips[move.to] = before[move.from];
        if (auto* chip = ChipAt(move.to))
            chip->shuffleTo(PositionOf(move.to));
    }
}

void GameFieldViewController::showFakeChip(int index, const GameFieldChipData& data, float delay, float duration,
                                           bool activateAnimation)
{
    // Takes the real chip out of the table. The fake is never entered there, so the index reads as
    // empty and later calls by index do not reach the fake.
    destroy(index, delay, false);
    ChipViewController& fake = CreateChip(data, PositionOf(index));
    fake.show(delay);
    if (activateAnimation)
        fake.showActivateAnimation(delay);
    // Counted from now and not from the moment it shows: with delay 0.5 and duration 1, the fake
    // appears at 0.5 s and starts to leave at 1.5 s.
    Release(fake, delay + duration, false);
}

void GameFieldViewController::HideChip(int index)
{
    if (auto* chip = ChipAt(index))
        chip->hide();
}

void GameFieldViewController::addImpulse(int index, Vec3 impulse, float delay)
{
    if (auto* chip = ChipAt(index))
        chip->addImpulse(impulse, delay);
}

void GameFieldViewController::playAnimation(int index, std::vector<std::string> animations, float delay)
{
    if (auto* chip = ChipAt(index))
        chip->playAnimation(std::move(animations), delay);
}

void GameFieldViewController::showChipActivateAnimation(int index, float delay)
{
    if (auto* chip = ChipAt(index))
        chip->showActivateAnimation(delay);
}

void GameFieldViewController::showChipShakeAnimation(int index, float delay)
{
    if (auto* chip = ChipAt(index))
        chip->showShakeAnimation(0.2f, 0.25f, delay);
}

void GameFieldViewController::showChipTapAnimation(int index)
{
    if (auto* chip = ChipAt(index))
        chip->showTapAnimation();
}

void GameFieldViewController::showFailSwap(int index, Direction orientation, float delay, float duration, float force)
{
    if (auto* chip = ChipAt(index))
        chip->showFailSwap(orientation, delay, duration, force);
}

// Cells.

void GameFieldViewController::addCell(int index, const GameFieldCellData& data, Vec3 position)
{
    _cells[index] = engine::Instantiate<CellViewController>("CellView", *_cellsLayer);
    _cells[index]->setData(data);
    _cells[index]->GetNode().SetLocalPosition(position);
}

void GameFieldViewController::updateCell(int index, const GameFieldCellData&, float delay)
{
    // The state passed in is not used, as the routine reads the field itself. A negative delay
    // asks for no refresh.
    if (!CellAt(index) || delay < 0)
        return;
    // Even without a delay the cell changes in the next frame, with the chips and the effect of the hit.
    _routines.Start(RefreshCellAfter(index, delay));
}

/// Shows the cell as it is when the wait ends, so hits may come in any order.
Routine GameFieldViewController::RefreshCellAfter(int index, float delay)
{
    co_await Wait(delay);
    if (const auto* cell = _field->cellAt(index))
        _cells[index]->setData(*cell);
}

void GameFieldViewController::showCellHighlight(int index, float delay, float duration)
{
    if (auto* cell = CellAt(index))
        cell->highlightCell(delay, duration);
}

void GameFieldViewController::showCellShakeAnimation(int index, float delay)
{
    if (auto* cell = CellAt(index))
        cell->showShakeAnimation(0.3f, 0.3f, delay);
}

void GameFieldViewController::showCellTapAnimation(int index)
{
    if (auto* cell = CellAt(index))
        cell->showTapAnimation();
}

void GameFieldViewController::showLeafVFX(int to, float delay)
{
    if (auto* cell = CellAt(to))
        cell->showFrameAnimation(delay);
}

void GameFieldViewController::removeLeaf(int index)
{
    if (auto* cell = CellAt(index))
        cell->hideFrameAnimation(LeafLingerSeconds);
}

// Runes.

void GameFieldViewController::addRune(int index, RUNE_TYPE type)
{
    _runes[index] = engine::Instantiate<RuneViewController>("RuneView", *_runesLayer);
    _runes[index]->setData(type, PositionOf(index));
}

void GameFieldViewController::removeRune(int index, float delay)
{
    _routines.Start(RemoveRuneAfter(index, delay));
}

Routine GameFieldViewController::RemoveRuneAfter(int index, float delay)
{
    co_await Delay(delay);
    // Looked up after the wait, so of two removals of the same rune the later one finds null and
    // does nothing.
    if (RuneAt(index))
        std::exchange(_runes[index], nullptr)->Vanish();
}

// Waves.

void GameFieldViewController::ShowDestroyVFX()
{
    PlayWave(&PieceView::showDestroyAnimation);
}

void GameFieldViewController::ShowRestartVFX()
{
    PlayWave(&PieceView::showRestartAnimation);
}

void GameFieldViewController::PlayWave(void (PieceView::*animation)(float delay))
{
    if (!_field)
        return;
    for (const int index : _field->geometry.viewportIndexes()) {
        // The division keeps its fraction, so the wave also runs along each row. At a width of 9,
        // index 9 waits 0.1 s, index 13 about 0.14 s and index 18 0.2 s.
        const float delay = float(index) / float(_field->geometry.width()) * WaveSecondsPerRow;
        // A chip whose box counter is not zero sits the wave out, but its cell still plays.
        if (auto* chip = ChipAt(index); chip && chip->Data().boxBlockCounter == 0)
            (chip->*animation)(delay);
        if (auto* cell = CellAt(index))
            (cell->*animation)(delay);
    }
}

// Hints.

std::vector<PossibleMoveData> GameFieldViewController::RemoveNestedHints(std::span<const PossibleMoveData> hints)
{
    std::vector<PossibleMoveData> kept;
    for (const PossibleMoveData& hint : hints) {
        const auto same = std::ranges::find_if(
            kept, [&](const PossibleMoveData& other) { return other.From == hint.From && other.To == hint.To; });
        // On a tie the earlier hint stays. Direction counts, so a move from 4 to 5 and one from 5
        // to 4 are both kept.
        if (same == kept.end())
            kept.push_back(hint);
        else if (hint.MatchIndexes.size() > same->MatchIndexes.size())
            *same = hint;
    }
    return kept;
}

void GameFieldViewController::showHints(std::span<const PossibleMoveData> hints)
{
    // The field is at rest: a chip that still jitters was aimed at but never hit, as one over a hole can be.
    for (const auto& chip : _chips)
        if (chip)
            chip->CancelActivateAnimation();

    // Has to precede the new cycle: it clears the current hint, without which the cycle would go
    // on showing a move from the old list.
    cancelHints();
    _hints = RemoveNestedHints(hints);
    if (!_hints.empty())
        _hintCycle = _routines.Start(showRandomHint());
}

void GameFieldViewController::cancelHints()
{
    _hintCycle.Stop();
    // The chips are looked up by their present indexes, so this has to run before the table
    // changes. A hinted chip that had already moved would not be found.
    if (const auto hint = std::exchange(_currentHint, std::nullopt))
        for (ChipViewController* chip : ChipsOf(*hint))
            chip->CancelHint();
}

/// The first pass picks a move, and each later one shows it.
Routine GameFieldViewController::showRandomHint()
{
    while (true) {
        // The wait precedes the work, so a pick comes after 1.75 s and its first showing after 3.5
        // s. The wait also keeps the loop from spinning when a pass is skipped.
        co_await Wait(HintPassSeconds);
        if (deprecateHints)
            continue;
        if (_currentHint)
            ShowHint(*_currentHint);
        else
            PickHint();
    }
}

/// Moves with special chips, which name fewer cells than any match, come first.
void GameFieldViewController::PickHint()
{
    std::vector<PossibleMoveData> special;
    // With matches of 3, 2 and 5 cells, only the one of 2 goes into this list.
    std::ranges::copy_if(_hints, std::back_inserter(special),
                         [](const PossibleMoveData& hint) { return hint.MatchIndexes.size() < PlainMatchSize; });
    // There is always something to pick from, since showHints starts the cycle only for a list
    // that is not empty.
    _currentHint = engine::Chance().Pick(special.empty() ? _hints : special);
}

void GameFieldViewController::ShowHint(const PossibleMoveData& hint)
{
    // A move from a cell to itself concerns one chip, which has a hint animation of its own.
    if (hint.From == hint.To) {
        if (auto* chip = ChipAt(hint.From))
            chip->ShowSingleHint();
        return showCellHighlight(hint.From, 0, HintHighlightSeconds);
    }

    for (ChipViewController* chip : ChipsOf(hint))
        chip->ShowHint();
    // Three cells stay unlit, while two, four or more are lit.
    if (hint.MatchIndexes.size() != PlainMatchSize)
        for (const int index : hint.MatchIndexes)
            showCellHighlight(index, 0, HintHighlightSeconds);
}

/// The chips that take part in a move. The one that is merely pushed aside does not.
std::vector<ChipViewController*> GameFieldViewController::ChipsOf(const PossibleMoveData& hint) const
{
    // For a move from 4 to 5 that matches 5, 6 and 7, the result is the chips at 4, 6 and 7. The
    // chip now at 5 only makes room.
    std::vector chips{ChipAt(hint.From)};
    // With two match indexes the chip at the target takes part as well. The loop below skips that
    // index, so it is not added twice.
    if (hint.MatchIndexes.size() == 2)
        chips.push_back(ChipAt(hint.To));
    for (const int index : hint.MatchIndexes)
        if (index != hint.To)
            chips.push_back(ChipAt(index));
    // Any of the slots may be empty by now, and the callers use the pointers without a test.
    std::erase(chips, nullptr);
    return chips;
}

} // namespace game
