#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace game {

/// Makes the image beside it flash. The image needs a material with "_Highlight", such as "interface".
class HighlightedUiElement final : public Component {
public:
    Image& GetImage() const;

    /// One flash, unless one is running.
    void Animate();

private:
    void OnCreated() override;

    engine::Tween _animation;
};

} // namespace game
