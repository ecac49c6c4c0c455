#pragma once

#include "gui/base_ui_controller.h"

namespace game {

class StartBoostersEventController;

/// One chest of the streak's window: shut, or open with its key and a tick.
class StartBoostersEventChestPresenter final : public Component {
public:
    static void Describe(Fields<StartBoostersEventChestPresenter>& fields);

    void Init(bool locked);

private:
    Ref<Node> _check;
    Ref<Node> _key;
    Ref<Node> _lockedState;
    Ref<Node> _unlockedState;
};

/// The window of the winning streak: a row of chests that open one by one. It leads back to the start window.
class StartBoostersEventWindowController final : public BaseUIController {
public:
    static void Describe(Fields<StartBoostersEventWindowController>& fields);

    Task<> Show() override;
    Task<> Hide() override;

private:
    void InitChests();
    void Close();
    void Play();
    void Report(std::string_view action) const;

    Ref<Button> _closeButton;
    Ref<Button> _playButton;
    std::vector<Ref<StartBoostersEventChestPresenter>> _chests;
    std::shared_ptr<StartBoostersEventController> _startBoostersEventController;
};

/// Tells a player who has not come that far from which level on there is a winning streak.
class StartBoostersEventHelpWindowController final : public BaseUIController {
public:
    static void Describe(Fields<StartBoostersEventHelpWindowController>& fields);

    Task<> Show() override;

private:
    Ref<Button> _closeButton;
    Ref<Label> _sbComingSoonDescription;
};

/// The first level that the winning streak counts.
int FirstLevelOfStreak();

} // namespace game
