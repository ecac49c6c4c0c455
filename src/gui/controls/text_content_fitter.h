#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace game {

/// Widens its node, which has its pivot in the middle, by a fixed step for each character of a label.
class TextContentFitter final : public Component {
public:
    /// What stays in place.
    enum class Align { Left, Right, Center };

    static void Describe(Fields<TextContentFitter>& fields);

private:
    void OnEnabled() override;
    void Update() override;

    float _defaultWidth = 0;
    float _letterWidth = 0;
    Align _textAlign = Align::Center;
    Ref<Label> _text;
    std::string _prevText;
};

} // namespace game
