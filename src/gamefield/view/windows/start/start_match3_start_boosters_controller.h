#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

#include <vector>

namespace game {

/// The block of the start window that shows the winning streak, and the chest that it has earned.
class StartMatch3StartBoostersController final : public Component {
public:
    static void Describe(Fields<StartMatch3StartBoostersController>& fields);

    /// `chestLevel` is the number of levels won in a row.
    void Init(int chestLevel);

    Button& HelpButton() const { return *_helpButton; }

private:
    std::vector<Ref<Node>> _images;
    std::vector<Ref<Node>> _progressImages;
    Ref<Label> _progressText;
    Ref<Button> _helpButton;
};

} // namespace game
