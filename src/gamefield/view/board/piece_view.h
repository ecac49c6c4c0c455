#pragma once

#include "core/vocabulary.h"
#include "engine/render/drawable.h"
#include "engine/tween/tween.h"

namespace game {

/// What the views of chips and cells share: an opacity for all their sprites, a shake, and their part in the waves
/// that run over the board.
class PieceView : public engine::Drawable {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    void Contribute(engine::NodeDrawing& drawing) override { drawing.opacity *= _alpha; }

    void showShakeAnimation(float force, float duration, float delay);
    virtual void showDestroyAnimation(float delay);
    virtual void showRestartAnimation(float delay);

protected:
    /// Each of these replaces the one before it.
    void FadeTo(float alpha, float seconds, float delay = 0);
    void PlayScale(engine::Tween tween);
    void StopFade() { _fade.Kill(); }
    /// Back to full size.
    void StopScale();

private:
    float _alpha = 1;
    engine::Tween _fade;
    engine::Tween _scale;
};

} // namespace game
