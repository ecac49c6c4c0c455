/*
 * Swaps a part's material for a private copy of the dissolve material, gives it both sprites'
 * places in their textures, and raises one shader value from 0 to 1 over the given time. Init
 * either starts the Fade routine, which puts the former material back, or gives up before touching
 * the renderer. Both paths finish in End, so whoever waits on the callbacks is released.
 */
#include "world/constructions/dissolve_animation.h"

#include "core/hub.h"
#include "core/resources/resource_manager.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/time/scheduler.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(DissolveAnimation);

void DissolveAnimation::Init(const std::shared_ptr<engine::Material>& dissolve, std::string_view name, float time,
                             Vec3 direction)
{
    _renderer = GetNode().Get<SpriteRenderer>();
    const engine::SpritePtr old = Resources().GetSpriteByName(name);
    const engine::SpritePtr shown = _renderer ? _renderer->GetSprite() : nullptr;
    const bool across = direction.y == 1 || direction.x == 1;
    if (!dissolve || !old || !old->texture || !shown || !shown->texture || !across) {
        if (!old)
            Log::Error("{} cannot dissolve from the sprite {}, which is not there", GetNode().Name(), name);
        return End();
    }
    // A clone, as the front's progress is written into the material and parts dissolving together
    // would otherwise share it.
    _material = dissolve->Clone();
    const Rect shownUv = shown->Uv();
    const Rect oldUv = old->Uv();
    // Up the height when both are asked for.
    const Vec2 along = direction.y == 1 ? Vec2(0, 1) : Vec2(1, 0);
    _material->SetVector("_DissolveEnd", engine::Vec4(along, 0, 0));
    _material->SetVector("_Rect", engine::Vec4(shownUv.min, shownUv.Size()));
    _material->SetVector("_OldRect", engine::Vec4(oldUv.min, oldUv.Size()));
    _material->SetTexture("_OldTex", old->texture);
    _material->SetFloat("_DissolveScale", 0);
    _previous = _renderer->GetMaterial();
    _renderer->SetMaterial(_material);
    StartRoutine(Fade(time * SecondsPerTime));
}

Routine DissolveAnimation::Fade(float seconds)
{
    for (float front = 0; front < 1;) {
        co_await engine::NextFrame();
        // The floor keeps a zero duration from dividing by zero. A time of 5 gives 0.6 seconds, so
        // a frame of 0.06 seconds moves the front by 0.1.
        front = std::clamp(front + engine::DeltaTime() / std::max(seconds, 0.01f), 0.f, 1.f);
        _material->SetFloat("_DissolveScale", front);
    }
    _renderer->SetMaterial(_previous);
    End();
}

void DissolveAnimation::End()
{
    // Runs over a copy, so a callback may add to the list meanwhile.
    for (const auto& callback : std::vector(Callback))
        callback();
}

} // namespace game
