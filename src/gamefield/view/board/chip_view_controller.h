#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "gamefield/rules/geometry/direction.h"
#include "gamefield/rules/model/chip_data.h"
#include "gamefield/view/animators/chip_shuffle_animator.h"
#include "gamefield/view/board/chip_fall.h"
#include "gamefield/view/board/piece_view.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class ClipPlayer;
}

namespace game {

/// Draws one chip with its covers, and makes every move that the rules ask of it. One view shows many chips in turn:
/// it is in play while its node is active, and whatever it was waiting to do ends when it leaves play.
///
/// Only falls, swaps and reshuffles move the view's own node. All that merely shakes moves a node below it, so that
/// nothing can leave a chip beside its cell.
class ChipViewController final : public PieceView {
public:
    static void Describe(Fields<ChipViewController>& fields);

    /// Enters play as that chip, still invisible. In `lemureMode` a goal chip carries a leaf and not a duck.
    void Alive(const GameFieldChipData& data, bool lemureMode, Vec3 position);
    /// Leaves play after `delay`, and then calls `gone`.
    void destroy(float delay, bool needAnimation, std::function<void(ChipViewController&)> gone);

    const GameFieldChipData& Data() const { return _data; }
    void update(const GameFieldChipData& data, float delay);
    void hide();
    void show(float delay);
    /// For a chip that comes in above its cell, outside the frame: it shows once its fall has brought it into its
    /// cell.
    void ShowOnceInside();

    void moveThrowPath(Vec3 position, float delay);
    /// A move that has a delay also passes above or below its neighbour.
    void moveTo(Vec3 position, float delay, float duration, bool up, bool mirrored);
    void shuffleTo(Vec3 position);
    void showFailSwap(Direction orientation, float delay, float duration, float force);
    void addImpulse(Vec3 impulse, float delay);

    void showTapAnimation();
    void showActivateAnimation(float delay);
    void CancelActivateAnimation();
    /// The clips of a lemur or a crab, one after another.
    void playAnimation(std::vector<std::string> animations, float delay);
    void ShowHint();
    void ShowSingleHint();
    void CancelHint();

private:
    void OnCreated() override;
    void Update() override;

    RoutineHandle After(float delay, std::function<void()> action);
    static Routine WaitAndDo(float delay, std::function<void()> action);
    Routine Vanish(float delay, bool needAnimation, std::function<void(ChipViewController&)> gone);

    void setData(const GameFieldChipData& data);
    void ShowFigure();
    void SetSortingOrder(int order);
    int BaseSortingOrder() const;
    void killTweens();
    void StopMoving();
    void LeavePlay();

    void StepShuffle();
    void StepSpringAndSpin();
    void ShowFrame();
    void Pulse();

    Ref<Node> _rotationContainer;
    Ref<Node> _scaleContainer;
    Ref<SpriteRenderer> _mainCanvas;
    Ref<SpriteRenderer> _leafCanvas;
    Ref<SpriteRenderer> _flare;
    Ref<SpriteRenderer> _blockCanvas;
    Ref<SpriteRenderer> _weakBlockCanvas;
    Template _lemure;
    Template _crab;
    std::map<SPEC_TYPE, std::vector<engine::SpritePtr>> _animatedChipsSprites;

    GameFieldChipData _data;
    bool _lemureMode = false;
    /// Delayed updates are numbered, so that one that is overtaken does not bring back an older state.
    int _updatesAsked = 0;
    int _updateShown = 0;
    Ref<engine::ClipPlayer> _skeletalAnimation;
    const std::vector<engine::SpritePtr>* _currentAnimationSequence = nullptr;

    std::optional<ChipFall> _fall;
    std::optional<ChipShuffleAnimator> _shuffleAnimator;
    Vec3 _shuffleTarget{0};
    engine::Tween _moveTween;
    engine::Tween _bounceTween;
    engine::Tween _hintTween;
    engine::Tween _activateTween;
    float _activateAnimationTimer = 0;
    /// The speed of the picture after a push, in board units a step.
    Vec3 _impulse{0};
    float _unsteppedSeconds = 0;

    RoutineHandle _showing;
    bool _showsOnceInside = false;
    RoutineHandle _activating;
    RoutineHandle _pushing;
    RoutineHandle _moving;
    RoutineHandle _bouncing;
};

} // namespace game
