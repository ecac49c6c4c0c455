#include "world/constructions/roof_upgrade_object.h"

#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "world/constructions/building.h"
#include "world/constructions/key_object_util.h"
#include "world/constructions/upgrade_part_component.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/ground/geom_utils.h"
#include "world/scene/disappearance_object_controller.h"
#include "world/scene/dont_destroy_world_controller.h"

#include <algorithm>

namespace game {
namespace {

/// How much smaller than its parts' reach the box of the view test is, on each axis.
constexpr float BoundsShrink = 1.6f;

/// The roofs' layer of the world that the roof stands in; null outside a world, or in one being taken down.
DisappearanceObjectController* Registry(const Node& roof)
{
    const auto* holder = roof.GetInParents<DontDestroyWorldController>();
    return holder ? holder->Kept().disappearance.Layer.Get() : nullptr;
}

} // namespace

REGISTER_COMPONENT(RoofUpgradeObject);

void RoofUpgradeObject::AfterInit()
{
    // Joins once it carries its stage, for the lights beneath find their roof by the stage's id.
    _indexSource = GeomUtils::CalcTileIndex(GetNode().Position());
    if (DisappearanceObjectController* registry = Registry(GetNode()))
        registry->AddDisappearanceObject(*this);
}

void RoofUpgradeObject::OnDestroyed()
{
    UpgradeObject::OnDestroyed();
    if (DisappearanceObjectController* registry = Registry(GetNode()))
        registry->RemoveDisappearanceObject(*this);
}

void RoofUpgradeObject::ChangedVisual()
{
    CalcBounds();
    // The look shown takes the roof's state: out with an open roof, or back whole from a fade that it had before,
    // since only a fade out stops a roof piece from drawing.
    for (engine::SpriteRenderer* renderer : Renderers()) {
        if (_isHide) {
            renderer->SetEnabled(false);
        } else if (!renderer->IsEnabled()) {
            renderer->SetEnabled(true);
            renderer->SetColor({1, 1, 1, 1});
        }
    }
}

std::vector<UpgradePartComponent*> RoofUpgradeObject::RoofParts() const
{
    const UpgradeVisualComponent* visual = CurrentUpgradeVisual();
    if (!visual)
        return {};
    std::vector<UpgradePartComponent*> parts = visual->UpgradePartComponents();
    const auto isRoof = [](const UpgradePartComponent* part) {
        return part->UpgradeComponentModel() && part->UpgradeComponentModel()->Roof;
    };
    if (std::ranges::any_of(parts, isRoof))
        std::erase_if(parts, std::not_fn(isRoof));
    return parts;
}

std::vector<engine::SpriteRenderer*> RoofUpgradeObject::Renderers() const
{
    std::vector<engine::SpriteRenderer*> renderers;
    for (const UpgradePartComponent* part : RoofParts())
        if (engine::SpriteRenderer* renderer = part->CurrentSpriteRenderer())
            renderers.push_back(renderer);
    return renderers;
}

void RoofUpgradeObject::OffOnSpriteRenders(const std::vector<engine::SpriteRenderer*>& renderers, bool on)
{
    for (engine::SpriteRenderer* renderer : renderers)
        renderer->SetEnabled(on);
}

void RoofUpgradeObject::CalcBounds()
{
    const Building* building = Construction();
    const Vec3 origin = building ? building->Position() : Vec3(0);
    bool first = true;
    for (const UpgradePartComponent* part : RoofParts()) {
        if (!part->SpriteModel())
            continue;
        const SpriteModel& sprite = *part->SpriteModel();
        const Vec3 c = KeyObjectUtil::GetDefaultPivotPosition(part->GetNode().Position() - origin, sprite,
                                                              part->UpgradeComponentModel()->Scale);
        const float left = c.x - sprite.Width / 2;
        const float bottom = c.y - sprite.Height / 2;
        const float right = c.x + sprite.Width / 2;
        const float top = c.y + sprite.Height / 2;
        _minX = first ? left : std::min(_minX, left);
        _minY = first ? bottom : std::min(_minY, bottom);
        _maxX = first ? right : std::max(_maxX, right);
        _maxY = first ? top : std::max(_maxY, top);
        first = false;
    }
}

Rect RoofUpgradeObject::Bounds() const
{
    const Building* building = Construction();
    const Vec2 origin = building ? Vec2(building->Position()) : Vec2(0);
    const Vec2 centre = origin + Vec2((_maxX + _minX) * 0.5f, (_maxY + _minY) * 0.5f);
    const Vec2 half = Vec2(_maxX - _minX, _maxY - _minY) / (2 * BoundsShrink);
    return {centre - half, centre + half};
}

void RoofUpgradeObject::DoFade(float alfa, float fadeSpeed)
{
    if (_isLock)
        return;
    const std::vector<engine::SpriteRenderer*> renderers = Renderers();
    const bool hide = !(alfa > 0);
    if (!hide && _isHide)
        OffOnSpriteRenders(renderers, true);

    const engine::Sequence fade(Ref<const Object>(this));
    fade.Pause();
    _isHide = hide;
    HideChanged.Raise(hide);
    // Every part ends white, whatever tint it had before, such as the grey of a closed zone.
    for (engine::SpriteRenderer* renderer : renderers)
        fade.Join(engine::tween::Tint(*renderer, Color{1, 1, 1, alfa}, fadeSpeed));
    // Earlier fades may still run: the last one to end decides by the state the roof is in by then.
    fade.OnComplete([this] {
        if (_isHide)
            OffOnSpriteRenders(Renderers(), false);
    });
    fade.Play();
}

} // namespace game
