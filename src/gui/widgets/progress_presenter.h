#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace game {

/// Shows a share by how much of its container a filler covers, from the left or from the bottom.
class ProgressPresenter final : public Component {
public:
    static void Describe(Fields<ProgressPresenter>& fields);

    float Value() const { return _value; }
    void SetValue(float value);

private:
    Ref<Node> _container;
    /// Stretched over the container.
    Ref<Node> _filler;
    bool _isVertical = false;
    float _value = 0;
};

} // namespace game
