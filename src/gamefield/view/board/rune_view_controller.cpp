/*
 * Picks, turns and places the one picture that covers a rune's block of cells, and later shrinks
 * it until the node destroys itself.
 */
#include "gamefield/view/board/rune_view_controller.h"

#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "gamefield/rules/geometry/geometric_util.h"
#include "gamefield/view/board/board_sprites.h"

namespace game {
namespace {

constexpr int VanishingOrder = 100;
constexpr float VanishSeconds = 0.4f;

} // namespace

REGISTER_COMPONENT(RuneViewController);

void RuneViewController::setData(RUNE_TYPE type, Vec3 anchor)
{
    // The pictures are upright; a rune that lies on its side shows one of them turned.
    const glm::ivec2 size = GameFieldRuneData::GetSize(type);
    const bool lying = size.x > size.y;
    ShowSprite(GetNode().Require<SpriteRenderer>(),
               fmt::format("rune_{}x{}", std::min(size.x, size.y), std::max(size.x, size.y)));
    GetNode().SetLocalAngle(lying ? -90 : 0);
    // Moves from the top-left cell's centre to the block's centre, with y pointing up: a block 2
    // wide and 4 high shifts half a cell right and one and a half cells down.
    GetNode().SetLocalPosition(anchor + Vec3(size.x - 1, 1 - size.y, 0) * (CellSize / 2));
}

void RuneViewController::Vanish()
{
    GetNode().Require<SpriteRenderer>().SetSortingOrder(VanishingOrder);
    engine::tween::Scale(GetNode(), 0, VanishSeconds).Eased(engine::Ease::InBack).OnComplete([this] { DestroyNode(); });
}

} // namespace game
