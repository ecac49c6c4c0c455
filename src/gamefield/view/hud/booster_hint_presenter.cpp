/*
 * Fills one shared card with the title, description and picture of a booster and shows it. The
 * texts come from a map that the template supplies, keyed by booster type, so a new booster needs
 * an entry there.
 */
#include "gamefield/view/hud/booster_hint_presenter.h"

#include "engine/render/art_source.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

void BoosterHintData::Describe(Fields<BoosterHintData>& fields)
{
    fields.Required("TitleLocalizationKey", &BoosterHintData::TitleLocalizationKey);
    fields.Required("DescriptionLocalizationKey", &BoosterHintData::DescriptionLocalizationKey);
    fields.Required("BoosterSprite", &BoosterHintData::BoosterSprite);
}

REGISTER_COMPONENT(BoosterHintPresenter);

void BoosterHintPresenter::Describe(Fields<BoosterHintPresenter>& fields)
{
    fields.Required("title", &BoosterHintPresenter::_title);
    fields.Required("description", &BoosterHintPresenter::_description);
    fields.Required("image", &BoosterHintPresenter::_image);
    fields.Required("boosterHints", &BoosterHintPresenter::_boosterHints);
}

void BoosterHintPresenter::ShowHintForBooster(GamefieldBoosterType boosterType)
{
    // A type without an entry is logged, and the card stays as it was, hidden or with its former
    // content.
    const auto hint = _boosterHints.find(boosterType);
    if (hint == _boosterHints.end())
        return Log::Error("Booster hint data not found for {}", EnumName(boosterType));

    _title->SetTerm(hint->second.TitleLocalizationKey);
    _description->SetTerm(hint->second.DescriptionLocalizationKey);
    _image->SetSprite(hint->second.BoosterSprite);
    // Shown last, once all three parts belong to the same booster.
    SetActive(true);
}

} // namespace game
