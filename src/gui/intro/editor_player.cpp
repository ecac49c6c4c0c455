/*
 * Plays a clip and brings its natural end and a skip to the same close: the routine raises
 * `EndEvent`, a second tap raises `SkipEvent`, and `CompletePlay` listens to both.
 */
#include "gui/intro/editor_player.h"

#include "engine/clips/clip_player.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"

namespace game {

namespace {

constexpr float HintFadeSeconds = 0.3f;
constexpr float HintStaySeconds = 1;

} // namespace

REGISTER_COMPONENT(EditorPlayer);

void EditorPlayer::Describe(Fields<EditorPlayer>& fields)
{
    fields.Required("player", &EditorPlayer::_player);
    fields.Required("skipButton", &EditorPlayer::_skipButton);
    fields.Required("skipText", &EditorPlayer::_skipText);
}

void EditorPlayer::OnCreated()
{
    // Connected before the routine starts, so that even a clip that finishes at once is heard.
    SkipEvent.Connect(this, &EditorPlayer::CompletePlay);
    EndEvent.Connect(this, &EditorPlayer::CompletePlay);
    _skipButton->Clicked.Connect(this, &EditorPlayer::HandleTap);
    StartRoutine(PlayVideo());
}

Routine EditorPlayer::PlayVideo()
{
    co_await _player->Finished();
    EndEvent.Raise();
}

void EditorPlayer::HandleTap()
{
    // The hint's sequence doubles as the time allowed for the second tap: 0.3 + 1 + 0.3 = 1.6
    // seconds. A later tap only shows the hint anew.
    if (_skipSequence.IsAlive())
        return SkipEvent.Raise();

    _skipText->SetAlpha(0);
    _skipSequence = engine::Sequence(this)
                        .Append(engine::tween::Fade(_skipText, 1, HintFadeSeconds))
                        .AppendInterval(HintStaySeconds)
                        .Append(engine::tween::Fade(_skipText, 0, HintFadeSeconds));
}

void EditorPlayer::CompletePlay()
{
    // Switched off first: that stops the playback, and no second tap can close it again.
    SetActive(false);
    // Listeners are told before the node is destroyed.
    OnCloseEvent.Raise();
    DestroyNode();
}

} // namespace game
