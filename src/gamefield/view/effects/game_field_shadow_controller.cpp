/*
 * Keeps a flying icon and its shadow in step by passing each change on to both renderers, which
 * the scene data must supply.
 */
#include "gamefield/view/effects/game_field_shadow_controller.h"

#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(GameFieldShadowController);

void GameFieldShadowController::Describe(Fields<GameFieldShadowController>& fields)
{
    fields.Required("Icon", &GameFieldShadowController::Icon);
    fields.Required("ShadowIcon", &GameFieldShadowController::ShadowIcon);
}

void GameFieldShadowController::SetSprite(const engine::SpritePtr& sprite) const
{
    Icon->SetSprite(sprite);
    ShadowIcon->SetSprite(sprite);
}

void GameFieldShadowController::SetSortingOrder(int order) const
{
    Icon->SetSortingOrder(order);
    // One order lower, so an icon at 190 has its shadow at 189.
    ShadowIcon->SetSortingOrder(order - 1);
}

} // namespace game
