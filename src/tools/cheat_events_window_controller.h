#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

#include <functional>

namespace engine {
class Dropdown;
class InputField;
} // namespace engine

namespace game {

/// The cheat window's events page: starts an event or a sale that is not running, and adjusts the running moneybox,
/// ruler and treasure hunt. While it is open the world's camera and input rest.
class CheatEventsWindowController final : public Component {
public:
    static void Describe(Fields<CheatEventsWindowController>& fields);

    /// Runs when the page closes.
    void SetCallback(std::function<void()> callback) { _callback = std::move(callback); }
    void CloseWindow();

private:
    using Field = Ref<engine::InputField>;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void UpdateOptions();
    void StartEvent();
    void RestWorld(bool rest) const;
    void AddMoneybox(const std::string& text);
    void SetRulerSteps(const std::string& text);
    void AddTreasureGoals(const std::string& text);

    Ref<Button> _closeButton;
    Field _moneyboxCashValue;
    Field _rulerLevelValue;
    Field _treasureHuntGoalCountValue;
    Ref<engine::Dropdown> _eventDropdown;
    Ref<Button> _startEventButton;
    std::function<void()> _callback;
};

} // namespace game
