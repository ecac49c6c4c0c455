#pragma once

#include "gamefield/view/effects/effect_catalog.h"
#include "gamefield/view/effects/node_pool.h"

#include <optional>

namespace game {

class GameFieldShadowController;

/// The sorting layers that effects are put on, by these names.
enum class SORTING_LAYER_NAME { VFX_under, Gamefield, VFX_above, Tutorial };

/// Sorting orders within a layer.
enum SORTING_SUB_LAYER { Up1 = 90, Up2 = 150, Up3 = 190, Up4 = 290 };

/// How a plain icon starts out.
struct IconLook {
    engine::SpritePtr sprite;
    int order = Up1;
    SORTING_LAYER_NAME layer = SORTING_LAYER_NAME::VFX_above;
    float degrees = 0;
    float scale = 1;
};

/// The effects and icons of one level, made ahead and used over and over. All wait under one holder, whose space is
/// the board's.
class EffectPools {
public:
    /// `catalog` must outlive the pools.
    EffectPools(const EffectCatalog& catalog, Node& holder);

    const EffectCatalog& Catalog() const { return _catalog; }
    Node& Holder() const { return _holder; }
    bool Has(VFX_TYPE type) const { return _effects.contains(type); }

    /// An effect that plays from its start; null, and an error in the log, for a kind that has no template.
    Node* getFromPool(VFX_TYPE type);
    void returnToPool(VFX_TYPE type, Node* effect);

    GameFieldShadowController& getGoalIconFromPool();
    void returnGoalIconToPool(GameFieldShadowController& icon);

    /// A plain icon at a board position.
    SpriteRenderer& createIcon(std::string name, Vec2 position, const IconLook& look);
    void returnIconToPool(SpriteRenderer& icon);

    /// How long an effect is shown when its request names no time: a fixed one, or else as long as it plays.
    float GetDuration(VFX_TYPE type) const;

private:
    struct Kind {
        NodePool pool;
        std::optional<float> seconds;
    };

    const EffectCatalog& _catalog;
    Node& _holder;
    std::map<VFX_TYPE, Kind> _effects;
    NodePool _goalIcons;
    NodePool _icons;
};

/// The angle of the icon of a special chip, which shows a line chip's orientation.
constexpr float SpecialIconDegrees(int orientation)
{
    return orientation == 0 ? 360 : 450;
}

} // namespace game
