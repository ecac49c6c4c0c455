#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Material;
}

namespace game {

/// Turns a part of a building from the sprite it showed into the one now on its renderer, behind a front that
/// crosses it by the time that passes. The old sprite may lie in another texture than the new.
class DissolveAnimation final : public Component {
public:
    /// How long the front takes to cross, for each unit of the time that a dissolve is given.
    static constexpr float SecondsPerTime = 0.12f;

    /// `name` is the sprite the renderer showed before the new one was put on it; `direction` (1, 0) crosses the width,
    /// (0, 1) the height. Any other direction, or an old sprite that cannot be found, ends at once. Either way
    /// `Callback` is called once, at the end.
    void Init(const std::shared_ptr<engine::Material>& dissolve, std::string_view name, float time, Vec3 direction);

    /// Called at the end of every dissolve; what is added stays.
    std::vector<std::function<void()>> Callback;

private:
    Routine Fade(float seconds);
    void End();

    Ref<SpriteRenderer> _renderer;
    std::shared_ptr<engine::Material> _material;
    /// What the renderer was drawn with before, and is again once the new sprite stands.
    std::shared_ptr<engine::Material> _previous;
};

} // namespace game
