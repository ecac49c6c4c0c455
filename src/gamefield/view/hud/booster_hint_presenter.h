#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "gamefield/rules/model/booster_types.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
struct Sprite;
} // namespace engine

namespace game {

/// What the hint card says about one booster.
struct BoosterHintData {
    static void Describe(Fields<BoosterHintData>& fields);

    std::string TitleLocalizationKey;
    std::string DescriptionLocalizationKey;
    std::shared_ptr<const engine::Sprite> BoosterSprite;
};

/// The card that explains a field booster. Its template is "BoosterHint".
class BoosterHintPresenter final : public Component {
public:
    static void Describe(Fields<BoosterHintPresenter>& fields);

    void ShowHintForBooster(GamefieldBoosterType boosterType);
    void HideHint() { SetActive(false); }

private:
    Ref<Label> _title;
    Ref<Label> _description;
    Ref<Image> _image;
    std::map<GamefieldBoosterType, BoosterHintData> _boosterHints;
};

} // namespace game
