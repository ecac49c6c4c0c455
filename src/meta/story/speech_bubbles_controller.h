#pragma once

#include "gui/base_ui_controller.h"
#include "meta/story/tutorial/tutorial_window_target.h"

namespace game {

class SpeechBubblePresenter;
struct CharacterSpeakContainer;

/// What people in the world say, in one bubble that follows the speaker. Scenario lines always show, and hold the
/// passers-by back for as long as they last; passers-by speak no more often than the configuration allows.
class SpeechBubblesController final : public BaseUIController, public ITutorialWindowTarget {
public:
    static void Describe(Fields<SpeechBubblesController>& fields);

    Task<> Show() override;
    Node* GetTutorialElement(std::string_view elementName) override;

    void ShowMobSpeechBubble(const CharacterSpeakContainer& request);
    void HideMobSpeechBubble();

private:
    void OnDestroyed() override;

    Ref<SpeechBubblePresenter> _mobsSpeechBubblePrefab;
    Ref<SpeechBubblePresenter> _speechBubble;
    std::vector<Ref<SpeechBubblePresenter>> _simpleQuestBubbles;
    double _lastMobPhraseTime = -1e9;
    double _scenarioPhraseExpireTime = 0;
};

} // namespace game
