#pragma once

#include "core/vocabulary.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"

#include <functional>
#include <vector>

namespace game {

/// Sweeps a bright band across the sprite of a building's part, once, as the part arrives with its stage. It draws the
/// part's sprite again, over it, with the flare material, and shows only while it sweeps.
class FlareAnimation final : public Component {
public:
    /// Whatever the curve says, the sweep moves at least this much of its way in a second, so that it ends.
    static constexpr float MinSpeed = 0.25f;

    static void Describe(Fields<FlareAnimation>& fields);

    /// Shows `sprite`, the one of the part it sweeps, whose opacity it takes on as it sweeps.
    void Init(engine::SpritePtr sprite, Ref<SpriteRenderer> part = nullptr);
    void SetLayer(std::string_view layer);
    /// Starts a sweep, whose writes begin in the next frame; `OnComplete` is called when it has crossed.
    void PlayAnimation();

    SpriteRenderer& Renderer() const { return *_spriteRenderer; }
    /// Called at the end of every sweep; what is added stays.
    std::vector<std::function<void()>> OnComplete;

private:
    void OnCreated() override;
    Routine Sweep();

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<SpriteRenderer> _part;
    /// The sweep's speed, in its way per second, by how far it has come (0 to 1).
    engine::Curve _animationCurve{1};
    int _sweeps = 0;
};

} // namespace game
