#pragma once

#include "core/vocabulary.h"
#include "engine/render/components/sprite_renderer.h"

namespace game {

/// A flying icon and the shadow that it casts on the board.
class GameFieldShadowController final : public Component {
public:
    static void Describe(Fields<GameFieldShadowController>& fields);

    /// Of both the icon and its shadow.
    void SetSprite(const engine::SpritePtr& sprite) const;

    /// Of the icon; the shadow lies just behind.
    void SetSortingOrder(int order) const;

    Ref<SpriteRenderer> Icon;
    Ref<SpriteRenderer> ShadowIcon;
};

} // namespace game
