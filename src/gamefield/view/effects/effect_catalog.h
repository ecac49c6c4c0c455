#pragma once

#include "core/vocabulary.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "gamefield/rules/model/booster_types.h"
#include "gamefield/rules/model/goal_data.h"
#include "gamefield/rules/outputs/vfx_type.h"

#include <map>

namespace game {

/// Sprites by kind. A kind that has none gives null, and its icon is then shown empty.
template <class Key>
struct SpriteTable : std::map<Key, engine::SpritePtr> {
    engine::SpritePtr Find(Key key) const { return this->contains(key) ? this->at(key) : nullptr; }
};

/// The template of every effect and the sprite of every icon. An icon's shadow is its own sprite, darkened.
struct EffectCatalog {
    static void Describe(Fields<EffectCatalog>& fields);

    std::map<VFX_TYPE, Template> effects;
    Template GoalIconSource;
    SpriteTable<GamefieldBoosterType> boosterIcons;
    SpriteTable<GOAL_TYPE> goalIcons;
    SpriteTable<int> colorIcons;
    SpriteTable<SPEC_LOGIC> specIcons;
    SpriteTable<SPEC_TYPE> specChipIcons;
};

} // namespace game
