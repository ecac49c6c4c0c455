#pragma once

#include "engine/scene/component.h"
#include "worldeditor/vocabulary.h"

#include <functional>
#include <optional>

namespace engine {
class SpriteRenderer;
}

namespace editor {

/// The cursor's preview: while a decoration or a template is the brush, a half-transparent copy of it stands in the
/// world under the pointer, at the size, and flipped as, the next one placed will be. A tile brush, or none, hides it.
class DragHelperController final : public Component {
public:
    /// The world point under the pointer; none while the pointer is off the world.
    void SetPointer(std::function<std::optional<Vec2>()> pointer) { _pointer = std::move(pointer); }

    /// Follows the brush and the pointer; the frame calls it, and so can a test.
    void Refresh();
    /// The half-transparent copy; its node is inactive while nothing is previewed.
    const engine::SpriteRenderer& Helper() const { return *helper; }

private:
    void OnCreated() override;
    void LateUpdate() override { Refresh(); }

    std::function<std::optional<Vec2>()> _pointer;
    Ref<engine::SpriteRenderer> helper;
};

} // namespace editor
