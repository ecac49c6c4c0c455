/*
 * Receives the requests of the rules and passes them to the player that draws them, either at
 * cells or in flight. Most become coroutines owned by this component, so `dispose` can stop them
 * together; the tap marker is handled by direct calls. The players exist only between `init` and
 * `dispose`, and they share one set of pools.
 */
#include "gamefield/view/effects/vfx_controller.h"

#include "engine/scene/registry.h"
#include "gamefield/view/effects/cell_effects.h"
#include "gamefield/view/effects/flying_icons.h"

namespace game {

REGISTER_COMPONENT(VFXController);

/// What exists between `init` and `dispose`.
struct VFXController::Players {
    Players(const EffectCatalog& catalog, Node& holder, const EffectSurroundings& surroundings)
        : pools(catalog, holder), cells(pools, surroundings), flights(pools, surroundings)
    {
    }

    // Declared first because both players refer to it: members are built in this order and
    // destroyed in reverse.
    EffectPools pools;
    CellEffects cells;
    FlyingIcons flights;
};

// Defined here, where `Players` is complete, as its `unique_ptr` needs that to delete it.
VFXController::VFXController() = default;
VFXController::~VFXController() = default;

void VFXController::Describe(Fields<VFXController>& fields)
{
    fields.Required("catalog", &VFXController::_catalog);
}

void VFXController::init(EffectSurroundings surroundings)
{
    // Makes a repeated `init` start afresh, with the old effects gone before new pools are filled
    // under the same node.
    dispose();
    _players = std::make_unique<Players>(_catalog, GetNode(), surroundings);
}

void VFXController::dispose()
{
    if (!_players)
        return;
    // Comes first, since suspended routines still refer to the players and pools that are freed
    // next.
    StopAllRoutines();
    _players.reset();
    if (!IsDestroyed())
        GetNode().DestroyChildren();
}

void VFXController::Update()
{
    if (_players)
        _players->flights.StepAnimators(engine::DeltaTime());
}

bool VFXController::IsDistorting() const
{
    return _players && _players->cells.IsDistorting();
}

// The argument types are deduced from the method alone, so callers can pass braced lists for its
// structs and values that convert.
template <class Player, class... Arguments>
void VFXController::Start(Routine (Player::*request)(Arguments...), std::type_identity_t<Arguments>... arguments)
{
    if (_players) {
        // Picks the player by type, so a method of any other class does not compile.
        Player& player = std::get<Player&>(std::tie(_players->cells, _players->flights));
        StartRoutine((player.*request)(std::move(arguments)...));
    }
}

void VFXController::showSimpleVFX(Vec2 position, VFX_TYPE type, float delay, float customDuration, bool globalPosition,
                                  int orientation)
{
    Start(&CellEffects::Simple, position, type, delay, customDuration, globalPosition, orientation);
}

// The logic is ignored; a beam depends on its kind and its ends.
void VFXController::showLinearVFX(Vec3 from, Vec3 to, VFX_TYPE type, SPEC_LOGIC, float delay, float customDuration)
{
    Start(&CellEffects::Beam, from, to, type, delay, customDuration);
}

void VFXController::showFlyVFX(Vec2 from, Vec2 to, VFX_TYPE type, SPEC_LOGIC specLogic, int orientation, float delay,
                               float duration)
{
    Start(&FlyingIcons::Special, from, to, type, specLogic, orientation, delay, duration);
}

void VFXController::showMultiVFX(Vec2 position, float delay, float duration)
{
    Start(&CellEffects::Multi, position, delay, duration);
}

void VFXController::showSwapVFX(Vec2 position, Direction orientation, float delay)
{
    Start(&CellEffects::SwapMarker, position, orientation, delay);
}

void VFXController::showSwapSpecChipsVFX(Vec2 position1, Vec2 position2, GameFieldChipData chipData1,
                                         GameFieldChipData chipData2, float delay, float duration)
{
    Start(&CellEffects::MergeSpecials, position1, position2, chipData1, chipData2, delay, duration);
}

void VFXController::showCreateChipEffect(Vec2 from, Vec2 to, SPEC_TYPE type, int orientation, float delay)
{
    Start(&CellEffects::NewSpecial, from, to, type, orientation, delay);
}

void VFXController::showCreateSpecChipVFX(Vec2 position, int color, std::vector<Vec2> offsets, SPEC_TYPE, float delay)
{
    Start(&CellEffects::Combine, position, color, std::move(offsets), delay);
}

void VFXController::showCellTapVFX(Vec2 position)
{
    // The marker has no delay, so it needs no routine and changes within the call.
    if (_players)
        _players->cells.ShowTapMarker(position);
}

void VFXController::removeCellTapVFX()
{
    if (_players)
        _players->cells.RemoveTapMarker();
}

void VFXController::ShowBoosterEffect(Vec2 from, Vec2 to, GamefieldBoosterType type, float delay, float duration,
                                      bool rotate)
{
    Start(&CellEffects::Booster, {from, to, type, duration, rotate}, delay);
}

void VFXController::ShowFakeBoosterEffect(Vec2 from, Vec2 to, GamefieldBoosterType type, float delay, float duration,
                                          bool rotate, bool revert)
{
    Start(&CellEffects::RefusedBooster, {from, to, type, duration, rotate}, delay, revert);
}

void VFXController::showLeafVFX(Vec2 from, Vec2 to, float delay, float duration)
{
    Start(&FlyingIcons::Leaf, from, to, delay, duration);
}

void VFXController::ShowGoalEffect(Vec2 position, GOAL_TYPE type, int color, float startScale, float endScale,
                                   float delay, float additionalDuration, bool needStartScale)
{
    // Despite its name, `additionalDuration` is the length of the whole flight, and the growth of
    // the icon is timed as shares of it.
    Start(&FlyingIcons::Goal, {position, type, color, startScale, endScale, additionalDuration, needStartScale}, delay);
}

void VFXController::ShowRuneGoalEffect(Vec2 position, RUNE_TYPE type, float delay, float additionalDuration)
{
    // Here too `additionalDuration` is the whole time of the effect, divided among its steps.
    Start(&FlyingIcons::Rune, position, type, delay, additionalDuration);
}

void VFXController::ShowAdditionalRewardEffect(Vec2 position, float delay, float duration)
{
    Start(&FlyingIcons::Coin, position, delay, duration);
}

// No start is passed, because the flight begins at the moves counter of the goals panel. The
// effect kind is ignored, and the icon comes from the chip type.
void VFXController::showMagicTimeLinearVFX(Vec3 target, VFX_TYPE, SPEC_TYPE chipType, int orientation, float delay,
                                           float duration)
{
    Start(&FlyingIcons::BonusSpecial, target, chipType, orientation, delay, duration);
}

} // namespace game
