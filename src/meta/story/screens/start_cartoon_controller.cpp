#include "meta/story/screens/start_cartoon_controller.h"

#include "engine/json/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/storage/settings_store.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/video/video_player.h"

#include <utility>

namespace game {
namespace {

constexpr auto WatchedCartoonKey = "WatchedCartoon";
/// A second tap while the hint comes up skips; once it is fully there, it fades and the count starts again.
constexpr float HintInSeconds = 4;
constexpr float HintOutSeconds = 2;

} // namespace

REGISTER_COMPONENT(StartCartoonController);

void StartCartoonController::Describe(Fields<StartCartoonController>& fields)
{
    fields.Required("videoPlayer", &StartCartoonController::_videoPlayer);
    fields.Required("skipText", &StartCartoonController::_skipText);
}

void StartCartoonController::OnCreated()
{
    _skipText->SetAlpha(0);
}

void StartCartoonController::Init(Action action, Camera& camera)
{
    _afterClickAction = std::move(action);
    _videoPlayer->Ended.Connect(this, [this] { OnCompleted(std::exchange(_afterClickAction, {})); });
    if (auto* canvas = GetNode().GetInParents<Canvas>())
        canvas->SetCamera(&camera);
    _videoPlayer->Play();
}

void StartCartoonController::OnPointerClick(const engine::PointerEvent&)
{
    if (_clickCount > 0)
        return OnCompleted(std::exchange(_afterClickAction, {}));

    _clickCount = 1;
    _skipText->SetAlpha(0);
    _hint = engine::Sequence(this)
                .Append(engine::tween::Fade(_skipText, 1, HintInSeconds))
                .AppendCallback([this] { _clickCount = 0; })
                .Append(engine::tween::Fade(_skipText, 0, HintOutSeconds));
}

/// Called with the action taken out of the view, so that a tap in the same frame as the end cannot call it twice.
void StartCartoonController::OnCompleted(Action action)
{
    _videoPlayer->Ended.Disconnect(this);
    if (action)
        action();
    engine::SettingsStore::Current().SetString(WatchedCartoonKey, "Watched");
    DestroyNode();
}

} // namespace game
