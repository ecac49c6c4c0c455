/*
 * Looks up the sound of a destroyed obstacle, a collected goal or a booster in a constant table of
 * pairs and plays it through the sound manager. The three public functions differ only in the
 * table that they hand to one shared search.
 */
#include "gamefield/view/effects/effect_sounds.h"

#include "core/sound/sound_manager.h"

namespace game {
namespace {

using enum AudioClipType;

constexpr std::pair<VFX_TYPE, AudioClipType> DestroySounds[] = {
    {VFX_TYPE::GLASS_1, tile_break_2},       {VFX_TYPE::GLASS_2, tile_break_1},
    {VFX_TYPE::CHIP_BLOCK_1, chain_break_2}, {VFX_TYPE::CHIP_BLOCK_2, chain_break_1},
    {VFX_TYPE::WALL_1, box_break_2},         {VFX_TYPE::WALL_2, box_break_1},
    {VFX_TYPE::WALL_3, box_break_1},         {VFX_TYPE::StoneCrack_1, stone_break_2},
    {VFX_TYPE::StoneCrack_2, stone_break_1},
};

constexpr std::pair<GOAL_TYPE, AudioClipType> GoalSounds[] = {
    {GOAL_TYPE::FLOWER, kulon_collect},
    {GOAL_TYPE::LEMURE, chick_collect},
    {GOAL_TYPE::CRAB, crab_collect},
    {GOAL_TYPE::ITEM, ruby_collect},
};

constexpr std::pair<GamefieldBoosterType, AudioClipType> BoosterSounds[] = {
    {GamefieldBoosterType::BOOSTER_1, hammer},
    {GamefieldBoosterType::BOOSTER_2, boomerang},
    {GamefieldBoosterType::BOOSTER_3, AudioClipType::swap},
};

// A key that is in no row plays nothing. The search does not stop at a match, so a second row with
// the same key would sound as well, on top of the first.
void PlayFrom(const auto& table, auto key)
{
    for (const auto& [kind, sound] : table)
        if (kind == key)
            SoundManager::Play(sound);
}

} // namespace

void playDestroySound(VFX_TYPE type)
{
    PlayFrom(DestroySounds, type);
}

void playFlyToTargetSound(GOAL_TYPE type)
{
    PlayFrom(GoalSounds, type);
}

void playBoosterSound(GamefieldBoosterType type)
{
    PlayFrom(BoosterSounds, type);
}

} // namespace game
