#pragma once

#include "core/vocabulary.h"
#include "engine/clips/clip_player.h"
#include "engine/ui/events/pointer_event.h"

namespace game {

class LevelData;

/// The parrot that watches a level. It loops a mood, `IDLE` or `LESS`; a reaction plays once and falls back to `IDLE`.
class KakaduHelper final : public Component, public engine::IPointerClickHandler {
public:
    enum class KakaduState { NONE, IDLE, IDLE_TO_LESS, LESS, LESS_TO_IDLE, HAPPY, TAP, HELP, COMBO, RESHUFLE };

    static void Describe(Fields<KakaduHelper>& fields);

    /// Starts the idle, unless something plays already.
    void Init();

    /// Reacts to a level from now on: to its cascades, colour bombs and reshuffles, to its moves running out and
    /// to the bonus turn.
    void Follow(LevelData& level);

    /// Changes at once, or else when the present animation next ends. A change that may not follow the present state
    /// is ignored.
    void SetState(KakaduState state, bool isInstant);

    void OnPointerClick(const engine::PointerEvent&) override { SetState(KakaduState::TAP, true); }

private:
    void OnCreated() override;

    bool canChangeState(KakaduState next) const;
    void runNextState();
    void runState(KakaduState state);
    void PlayMood(KakaduState mood, KakaduState oppositeMood, KakaduState transition);
    void OnClipCompleted(std::string_view clip);
    void TakeMoodFrom(const LevelData& level);

    Ref<engine::ClipPlayer> _animation;
    std::map<KakaduState, std::string> _clips;
    KakaduState _currentState = KakaduState::NONE;
    KakaduState _nextState = KakaduState::NONE;
    /// The clip at whose end the next state runs.
    std::string _awaitedClip;
};

} // namespace game
