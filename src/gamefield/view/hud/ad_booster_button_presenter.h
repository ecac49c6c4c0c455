#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace game {

/// The icon on the home screen that offers a video for a booster. Its template is "AdBoosterButton".
class ADBoosterButtonPresenter final : public Component {
public:
    static void Describe(Fields<ADBoosterButtonPresenter>& fields);

    void Init();

private:
    Ref<Label> _progressCounter;
    Ref<Button> _button;
};

/// Reports a step of a rewarded video, with how many are left today at home and at the start of levels.
void SendVideoStatistic(std::string_view action, std::string_view place);

} // namespace game
