#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"

namespace game {

/// Sweeps a gleam over its sprite for as long as it is active. All flares share one material and the game's clock, so
/// they are drawn together.
class FlareController final : public Component {
public:
    static void Describe(Fields<FlareController>& fields);

private:
    void OnEnabled() override;
    void Update() override;

    Ref<SpriteRenderer> _renderer;
    engine::Curve _moveCurve;
    float _moveTime = 1;
    float _moveDelay = 0;
};

} // namespace game
