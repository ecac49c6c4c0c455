#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"
#include "model/story/personages_model.h"

namespace game {

using PersonageVariation = PersonagesModel::PersonageVariation;

/// One slot of the characters tab: the portrait and name of the look that the player has met, or nothing.
class CharacterPresenter final : public Component, public engine::IPointerClickHandler {
public:
    static void Describe(Fields<CharacterPresenter>& fields);

    void Init(const PersonageVariation* variation);
    void OnPointerClick(const engine::PointerEvent& event) override;

    Signal<const PersonageVariation&> Clicked;

private:
    Ref<Image> _portrait;
    Ref<Label> _name;
    const PersonageVariation* _currentPerson = nullptr;
};

/// The characters tab of the organiser: pages of slots, and a card with the story of the one chosen.
class CharactersPanel final : public Component {
public:
    /// The slots, a page at a time, in the order of the configuration.
    struct CharactersList {
        static void Describe(Fields<CharactersList>& fields);

        /// Once; the connections end with `owner`.
        void Init(const Object& owner);
        void ChangePage(int pageZeroBased);
        void Show();
        void Hide();

        Signal<const PersonageVariation&> CharacterSelected;

        Ref<Node> _panel;
        Ref<Button> _prevPageButton;
        Ref<Button> _nextPageButton;
        std::vector<Ref<CharacterPresenter>> _presenters;
        int _pageZeroBased = 0;
        bool _initialised = false;
    };

    /// The card of one character.
    struct CharacterInfoPanel {
        static void Describe(Fields<CharacterInfoPanel>& fields);

        void Show(const PersonageVariation& variation);
        void Hide();

        Ref<Node> _panel;
        Ref<Label> _name;
        Ref<Label> _description;
        Ref<Image> _image;
        Ref<Button> _backButton;
    };

    static void Describe(Fields<CharactersPanel>& fields);

    void Init();
    void ShowCharacterInfo(const PersonageVariation& variation);

private:
    void BackToList();

    CharactersList _charsList;
    CharacterInfoPanel _characterInfoPanel;
};

} // namespace game
