#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"

#include <vector>

namespace game {

/// Makes a button look pressed by turning its shaded parts upside down.
class CustomBoosterButtonComponent final : public Component,
                                           public engine::IPointerDownHandler,
                                           public engine::IPointerUpHandler {
public:
    static void Describe(Fields<CustomBoosterButtonComponent>& fields);

    void OnPointerDown(const engine::PointerEvent&) override { SetScaleY(-1); }
    void OnPointerUp(const engine::PointerEvent&) override { SetScaleY(1); }

private:
    void SetScaleY(float y);

    std::vector<Ref<Node>> _buttonParts;
};

} // namespace game
