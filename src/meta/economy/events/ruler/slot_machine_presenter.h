#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <span>

namespace game {

/// A reel of statues. It spins, stops at one, and that turns into the stone in which it is hidden.
class SlotMachinePresenter final : public Component {
public:
    static void Describe(Fields<SlotMachinePresenter>& fields);

    /// All are names of sprites. The cells that rush by are drawn from `sprites`, which must not be empty.
    void Animate(std::span<const std::string> sprites, std::string_view targetSprite, std::string_view boulderSprite);
    void SetIconInstantly(std::string_view sprite);

private:
    Ref<Node> _container;
    std::vector<Ref<Image>> _images;
    /// The cell at which the strip stops.
    Ref<Image> _lastImage;
    /// What stays after the spin.
    Ref<Image> _currentImage;
    engine::Sequence _animation;
};

} // namespace game
