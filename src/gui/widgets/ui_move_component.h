#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace game {

/// Says how its node is moved aside while a scenario takes the whole screen.
class UIMoveComponent final : public Component {
public:
    static void Describe(Fields<UIMoveComponent>& fields);

    Vec3 Offset() const { return _offset; }
    engine::Ease Ease() const { return _ease; }
    float Duration() const { return _duration; }

private:
    Vec3 _offset{0};
    engine::Ease _ease = engine::Ease::OutQuad;
    float _duration = 0;
};

} // namespace game
