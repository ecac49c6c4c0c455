/*
 * Fills the pages of character slots and swaps between them and one character's card. ChangePage
 * picks a configuration entry for a slot and hands it over as a pointer. A tap then travels from
 * the slot's Clicked through the list's CharacterSelected to ShowCharacterInfo, which hides the
 * list and fills the card, and the back button reverses that. Init on the panel has to run before
 * taps lead anywhere, since it makes these connections.
 */
#include "meta/story/organiser/characters_panel.h"

#include "core/resources/resource_manager.h"
#include "services/statistics/statistic_controller.h"

#include "core/game_controller.h"
#include "engine/json/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"

namespace game {

REGISTER_COMPONENT(CharacterPresenter);

void CharacterPresenter::Describe(Fields<CharacterPresenter>& fields)
{
    fields.Required("portrait", &CharacterPresenter::_portrait);
    fields.Required("name", &CharacterPresenter::_name);
}

// Null empties the slot. The pointer is kept, not a copy, so the variation must outlive its stay
// in the slot.
void CharacterPresenter::Init(const PersonageVariation* variation)
{
    // Stored before the null check, so that a slot emptied by a page turn forgets its former
    // character and no longer answers taps.
    _currentPerson = variation;
    _portrait->GetNode().SetActive(variation != nullptr);
    // The label's parent is switched, so whatever else sits under that node disappears with the
    // name.
    _name->GetNode().Parent()->SetActive(variation != nullptr);
    if (!variation)
        return;
    _portrait->SetSprite(Resources().GetSpriteByName(variation->listIcon));
    _name->SetTerm(variation->localeName);
}

void CharacterPresenter::OnPointerClick(const engine::PointerEvent&)
{
    if (_currentPerson)
        Clicked.Raise(*_currentPerson);
}

void CharactersPanel::CharactersList::Describe(Fields<CharactersList>& fields)
{
    fields.Required("panel", &CharactersList::_panel);
    fields.Required("prevPageButton", &CharactersList::_prevPageButton);
    fields.Required("nextPageButton", &CharactersList::_nextPageButton);
    fields.Required("presenters", &CharactersList::_presenters);
}

void CharactersPanel::CharactersList::Init(const Object& owner)
{
    // Later calls do nothing, page included. Without this guard every further call would connect
    // the slots again, and one tap would raise CharacterSelected several times.
    if (std::exchange(_initialised, true))
        return;
    ChangePage(0);
    // Drops whatever was connected to the button before, so that one tap turns exactly one page.
    _prevPageButton->Clicked.Clear();
    _prevPageButton->Clicked.Connect(&owner, [this] { ChangePage(_pageZeroBased - 1); });
    _nextPageButton->Clicked.Clear();
    _nextPageButton->Clicked.Connect(&owner, [this] { ChangePage(_pageZeroBased + 1); });
    for (const Ref<CharacterPresenter>& slot : _presenters)
        slot->Clicked.Connect(&owner,
                              [this](const PersonageVariation& variation) { CharacterSelected.Raise(variation); });
}

void CharactersPanel::CharactersList::ChangePage(int pageZeroBased)
{
    _pageZeroBased = pageZeroBased;
    const auto& personages = Config().PersonagesModel->personages;
    const int slots = int(_presenters.size());
    for (int i = 0; i < slots; ++i) {
        // Slots run on across pages: with 6 slots, slot 1 of page 2 takes entry 2 * 6 + 1 = 13.
        const std::size_t k = std::size_t(pageZeroBased * slots + i);
        // Stays null, which blanks the slot, when the index is past the last entry, when the
        // player has no variation of this personage, or when the configuration lacks the variation
        // that the player has.
        const PersonageVariation* shown = nullptr;
        if (k < personages.size()) {
            const auto& personage = personages[k];
            if (const auto variation = User().personages.GetPersonageVariation(personage.id)) {
                const auto found = std::ranges::find(personage.variations, *variation, &PersonageVariation::variation);
                // Points into the configuration's own list, which is why the slots can hold on to
                // it after this method returns.
                shown = found == personage.variations.end() ? nullptr : &*found;
            }
        }
        _presenters[std::size_t(i)]->Init(shown);
    }
    // Hidden on page 0, which keeps the button from asking for a negative page.
    _prevPageButton->GetNode().SetActive(pageZeroBased > 0);
    _nextPageButton->GetNode().SetActive(slots * (pageZeroBased + 1) < int(User().personages.activated.size()));
}

void CharactersPanel::CharactersList::Show()
{
    _panel->SetActive(true);
}

void CharactersPanel::CharactersList::Hide()
{
    _panel->SetActive(false);
}

void CharactersPanel::CharacterInfoPanel::Hide()
{
    _panel->SetActive(false);
}

void CharactersPanel::CharacterInfoPanel::Describe(Fields<CharacterInfoPanel>& fields)
{
    fields.Required("panel", &CharacterInfoPanel::_panel);
    fields.Required("name", &CharacterInfoPanel::_name);
    fields.Required("description", &CharacterInfoPanel::_description);
    fields.Required("image", &CharacterInfoPanel::_image);
    fields.Required("backButton", &CharacterInfoPanel::_backButton);
}

void CharactersPanel::CharacterInfoPanel::Show(const PersonageVariation& variation)
{
    _name->SetTerm(variation.localeName);
    _description->SetTerm(variation.localeInfo);
    _image->SetSprite(Resources().GetSpriteByName(variation.infoIcon));
    // Comes after the sprite is set, because the native size is taken from the sprite now shown.
    _image->SetNativeSize();
    _panel->SetActive(true);
}

REGISTER_COMPONENT(CharactersPanel);

void CharactersPanel::Describe(Fields<CharactersPanel>& fields)
{
    fields.Required("charsList", &CharactersPanel::_charsList);
    fields.Required("characterInfoPanel", &CharactersPanel::_characterInfoPanel);
}

void CharactersPanel::Init()
{
    _charsList.Init(*this);
    _charsList.CharacterSelected.Connect(this, &CharactersPanel::ShowCharacterInfo);
    _characterInfoPanel._backButton->Clicked.Connect(this, &CharactersPanel::BackToList);
}

void CharactersPanel::ShowCharacterInfo(const PersonageVariation& variation)
{
    Statistics().SendActionsEvent("organizer", "characters_id", variation.variation, variation.personageID);
    _charsList.Hide();
    _characterInfoPanel.Show(variation);
}

void CharactersPanel::BackToList()
{
    Statistics().SendActionsEvent("organizer", "back_to_characters");
    _characterInfoPanel.Hide();
    // The list was merely hidden, so it comes back on the page that the player left.
    _charsList.Show();
}

} // namespace game
