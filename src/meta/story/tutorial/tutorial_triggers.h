#pragma once

#include "model/story/tutorial_model.h"

#include <functional>

namespace game {

enum class UiPanel;
enum class Window;

/// Keeps the tutorials that may still start, and watches the game for the moments that start them. Each moment offers
/// only the first tutorial, in the order of the configuration, that wants it.
class TutorialTriggers final : public Object {
public:
    using Tutorial = std::shared_ptr<TutorialModel>;

    explicit TutorialTriggers(std::function<void(Tutorial)> offer);

    /// Whether the player's progress is what `condition` asks for.
    static bool Holds(const TutorialModel::StartCondition& condition, bool isScenarioActive);

    /// The tutorial is never offered again.
    void Retire(const Tutorial& tutorial) { std::erase(_liveTutorials, tutorial); }

private:
    template <class Condition>
    Tutorial FirstWanting(const std::function<bool(const Condition&)>& matches, bool checksScenario = true) const;
    Tutorial FirstWanting(Window window, bool onClose) const;
    void Offer(const Tutorial& tutorial) const;

    void WatchWindows();
    void WatchPanels();
    void WatchStory();
    void WatchCustomEvents();
    void PreShowWindow(Window window) const;
    void OfferForPanel(UiPanel panel, bool onClose) const;

    std::function<void(Tutorial)> _offer;
    std::vector<Tutorial> _liveTutorials;
};

} // namespace game
