/*
 * Animates a piece through two tween slots, one for opacity and one for scale. Starting an
 * animation kills the tween that its slot still holds, so a shake, a shrink and a swell cannot
 * pull at the scale together. A fade and a scale do run side by side.
 */
#include "gamefield/view/board/piece_view.h"

#include "engine/tween/tweens.h"

namespace game {
namespace {

namespace tween = engine::tween;

constexpr float WaveSeconds = 0.4f;
constexpr float RestartSwell = 1.2f;

} // namespace

void PieceView::showShakeAnimation(float force, float duration, float delay)
{
    PlayScale(tween::PunchScale(GetNode(), Vec3(force), duration).After(delay));
}

void PieceView::showDestroyAnimation(float delay)
{
    SetAlpha(1);
    FadeTo(0, WaveSeconds, delay);
    PlayScale(tween::Scale(GetNode(), 0, WaveSeconds).Eased(engine::Ease::InBack).After(delay));
}

void PieceView::showRestartAnimation(float delay)
{
    SetAlpha(0);
    FadeTo(1, WaveSeconds, delay);
    // Two yoyo loops of 0.4 s go up to 1.2 and back, so the swell takes 0.8 s, twice the fade.
    PlayScale(tween::Scale(GetNode(), RestartSwell, WaveSeconds).Loops(2, engine::LoopKind::Yoyo).After(delay));
}

void PieceView::FadeTo(float alpha, float seconds, float delay)
{
    StopFade();
    _fade = tween::Fade(*this, alpha, seconds).After(delay);
}

void PieceView::PlayScale(engine::Tween tween)
{
    StopScale();
    _scale = std::move(tween);
}

void PieceView::StopScale()
{
    _scale.Kill();
    GetNode().SetLocalScale(1);
}

} // namespace game
