#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace game {

class GoalData;

/// One goal's icon with its full count.
class GoalPresenter final : public Component {
public:
    static void Describe(Fields<GoalPresenter>& fields);

    /// A copy of this presenter under `parent` that shows `goal`.
    GoalPresenter& Clone(const GoalData& goal, Node& parent) const;

private:
    Ref<Label> _counter;
    Ref<Image> _image;
};

} // namespace game
