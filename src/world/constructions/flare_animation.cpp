/*
 * Keeps an overlay renderer hidden until PlayAnimation starts the Sweep routine, which moves a
 * shader value from 0 to 1 at the curve's speed and then calls the completion callbacks. Init
 * hands over the sprite and the part whose opacity is followed, and counts on OnCreated having
 * found the renderer. Without a renderer nothing is drawn, but PlayAnimation still reports
 * completion, so a waiting caller goes on.
 */
#include "world/constructions/flare_animation.h"

#include "engine/render/components/sprite_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/time/scheduler.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(FlareAnimation);

void FlareAnimation::Describe(Fields<FlareAnimation>& fields)
{
    fields.Add("animationCurve", &FlareAnimation::_animationCurve);
}

void FlareAnimation::OnCreated()
{
    _spriteRenderer = GetNode().Get<SpriteRenderer>();
    if (_spriteRenderer)
        _spriteRenderer->SetEnabled(false);
}

void FlareAnimation::Init(engine::SpritePtr sprite, Ref<SpriteRenderer> part)
{
    _part = std::move(part);
    if (!_spriteRenderer)
        return;
    if (sprite && sprite->texture) {
        const Rect uv = sprite->Uv();
        _spriteRenderer->OwnMaterial().SetVector("_AtlasPosition", engine::Vec4(uv.min, uv.Size()));
    }
    _spriteRenderer->SetSprite(std::move(sprite));
}

void FlareAnimation::SetLayer(std::string_view layer)
{
    if (_spriteRenderer)
        _spriteRenderer->SetSortingLayer(layer);
}

void FlareAnimation::PlayAnimation()
{
    if (!_spriteRenderer) {
        Log::Error("the flare of {} has no sprite renderer to sweep", GetNode().Name());
        for (const auto& callback : std::vector(OnComplete))
            callback();
        return;
    }
    StartRoutine(Sweep());
}

Routine FlareAnimation::Sweep()
{
    // Counts sweeps that overlap: if a second starts before the first ends, the first brings the
    // count from 2 to 1 and the renderer stays on for the other.
    ++_sweeps;
    _spriteRenderer->SetEnabled(true);
    float progress = 0;
    while (progress < 1) {
        co_await engine::NextFrame();
        // A curve that stands at 0 would hold the sweep, and the building waiting for it, for good.
        const float speed = std::max(_animationCurve.At(progress), MinSpeed);
        // At the lowest speed of 0.25 a whole sweep takes about 4 seconds.
        progress = std::clamp(progress + speed * engine::DeltaTime(), 0.f, 1.f);
        _spriteRenderer->OwnMaterial().SetFloat("_FlarePosition", progress);
        if (_part)
            _spriteRenderer->SetColor(_spriteRenderer->GetColor().WithAlpha(_part->GetColor().a));
    }
    if (--_sweeps == 0)
        _spriteRenderer->SetEnabled(false);
    for (const auto& callback : std::vector(OnComplete))
        callback();
}

} // namespace game
