#pragma once

#include "engine/render/sprite.h"
#include "gui/base_ui_controller.h"

namespace game {

/// One star of the rate-us window.
class RateUsStarPresenter final : public Component {
public:
    static void Describe(Fields<RateUsStarPresenter>& fields);

    /// `index` counts from 1.
    void Init(int index) { _starIndex = index; }
    void ChangeSprite(engine::SpritePtr sprite);

    /// Carries the index.
    Signal<int> StarClick;

private:
    void OnCreated() override;

    Ref<Image> _starImage;
    Ref<Button> _starButton;
    int _starIndex = 0;
};

/// The window `RateUs`. Five stars lead to the store, and fewer to the feedback window.
class RateUsWindowController final : public BaseUIController {
public:
    static void Describe(Fields<RateUsWindowController>& fields);

    Task<> Show() override;
    Task<> Hide() override;

private:
    void OnCreated() override;
    void StarClick(int index);

    Ref<Button> _closeButton;
    Ref<Button> _rateUsButton;
    Ref<Button> _feedbackButton;
    std::vector<Ref<RateUsStarPresenter>> _stars;
    engine::SpritePtr _emptySprite;
    engine::SpritePtr _filledSprite;
    Ref<Node> _hand;
};

/// Starts the wait until the player is asked again, if the server's time is known.
void NoteRateUsAnswered();

} // namespace game
