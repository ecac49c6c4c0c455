#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace game {

/// Shrinks its node about its pivot while the column that its vertical layout lines up is taller than the node's
/// rectangle, so that every child stays within the room that the template gave the column. A column that fits keeps
/// the scale it was placed with.
class FitColumn final : public Component {
public:
    static void Describe(Fields<FitColumn>& fields);

private:
    void OnStarted() override;
    void Update() override;

    Vec3 _placedScale{1};
};

} // namespace game
