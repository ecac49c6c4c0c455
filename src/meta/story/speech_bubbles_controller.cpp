/*
 * Shows what characters in the world say in a single bubble, cloned from a prefab on the first
 * Show, which also subscribes to the speech events. A scenario line goes straight to the bubble
 * and notes when it will end. Other remarks are dropped until that time, and must then pass
 * further checks, including a minimum gap since the last one. Both kinds end in the same call,
 * which translates the term and shows it.
 */
#include "meta/story/speech_bubbles_controller.h"

#include "core/game_controller.h"
#include "engine/assets/localization.h"
#include "engine/json/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "gui/widgets/speech_bubble_presenter.h"
#include "model/config/system_model.h"
#include "world/scene/have_collider.h"
#include "world/scene/world_events.h"

namespace game {
namespace {

CharactersWorldModel& Speakers()
{
    return Hub().Get<WorldEvents>().Characters;
}

} // namespace

REGISTER_COMPONENT(SpeechBubblesController);

void SpeechBubblesController::Describe(Fields<SpeechBubblesController>& fields)
{
    fields.Required("mobsSpeechBubblePrefab", &SpeechBubblesController::_mobsSpeechBubblePrefab);
    fields.Add("simpleQuestBubbles", &SpeechBubblesController::_simpleQuestBubbles);
}

Task<> SpeechBubblesController::Show()
{
    // Repeated calls reuse the bubble and the subscriptions. The bubble is made before the
    // handlers are connected, so a request that arrives through the event finds one to use.
    if (!_speechBubble) {
        Node& bubble = _mobsSpeechBubblePrefab->GetNode().Clone(GetNode());
        bubble.SetActive(true);
        _speechBubble = bubble.Require<SpeechBubblePresenter>();
        _speechBubble->Hide();
        Speakers().MobSpeech.Connect(this, &SpeechBubblesController::ShowMobSpeechBubble);
        Speakers().HideMobSpeech.Connect(this, &SpeechBubblesController::HideMobSpeechBubble);
    }
    return BaseUIController::Show();
}

void SpeechBubblesController::OnDestroyed()
{
    if (const SystemModel* config = FindService<SystemModel>(); config && config->WorldModel) {
        Speakers().MobSpeech.Disconnect(this);
        Speakers().HideMobSpeech.Disconnect(this);
    }
}

void SpeechBubblesController::ShowMobSpeechBubble(const CharacterSpeakContainer& request)
{
    // Leaving here touches neither timer, so a request without a speaker does not hold back later
    // remarks.
    if (!request.Bearer)
        return;
    const double now = engine::Now();
    std::string term;
    float seconds = 0;
    if (request.TypeOfSpeakReaction == TypeOfSpeakReaction::SCENARIO) {
        // A line of 4 seconds at time 100 blocks other remarks until 104. Hiding the bubble early
        // does not shorten this.
        _scenarioPhraseExpireTime = now + request.Duration;
        term = request.SpeechID;
        seconds = request.Duration;
    } else {
        const Node& speaker = request.Bearer->ColliderTransform();
        // A speaker who already has one of the quest bubbles gets no second one; speakers are
        // compared by node.
        if (std::ranges::any_of(_simpleQuestBubbles, [&](const Ref<SpeechBubblePresenter>& bubble) {
                return bubble && bubble->Bearer().Get() == &speaker;
            }))
            return;
        // A plain remark has no phrases of its own: it shows nothing.
        if (request.TypeOfSpeakReaction == TypeOfSpeakReaction::DEFAULT || now < _scenarioPhraseExpireTime)
            return;
        const MobsPhrasesModel& phrases = *Config().MobsPhrases;
        // With a gap of 10 seconds and the last phrase at 50, a request at 59 is dropped and one
        // at 60 passes. The gap is shared by all speakers.
        if (now - _lastMobPhraseTime < phrases.SecondsBetweenMobsPhrases)
            return;
        term = phrases.GetRandomizedPhraseId(request.TypeOfSpeakReaction, request.ConstructionID, request.BearerID);
        if (term.empty())
            return;
        // Noted only once a phrase is found, so an empty pick does not use up the gap.
        _lastMobPhraseTime = now;
        seconds = phrases.DisplayDurationInSeconds;
    }
    _speechBubble->Show(*request.Bearer, {}, engine::Translate(term), seconds);
}

void SpeechBubblesController::HideMobSpeechBubble()
{
    if (_speechBubble)
        _speechBubble->Hide();
}

// The name is ignored: the answer is the first quest bubble, or null without one.
Node* SpeechBubblesController::GetTutorialElement(std::string_view)
{
    return _simpleQuestBubbles.empty() || !_simpleQuestBubbles.front() ? nullptr
                                                                       : &_simpleQuestBubbles.front()->GetNode();
}

} // namespace game
