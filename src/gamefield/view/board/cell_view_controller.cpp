/*
 * Shows a cell's data in up to three pictures, and plays the effects on it: the tap wobble, the
 * highlight, the leaf frame and the waves. The wobble is one sequence that is paused, put back to
 * rest and restarted for as long as it is alive.
 */
#include "gamefield/view/board/cell_view_controller.h"

#include "core/sound/sound_manager.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "gamefield/view/animators/shake_animator.h"
#include "gamefield/view/board/board_sprites.h"

#include <cmath>

namespace game {
namespace {

namespace tween = engine::tween;

constexpr int StatueSortingOrder = -100;
constexpr int BlockSortingOrder = 100;
constexpr int FlowerBedSortingOrder = 1100;

constexpr float ExitDistance = 100;
constexpr float ExitBob = 60;
constexpr float HighlightAlpha = 0.5f;
constexpr float HighlightFadeSeconds = 0.15f;
constexpr float WaveSeconds = 0.4f;
constexpr float RestartSwell = 1.2f;

// Chip views use orders from 1 up, and stay near 1000 at most in a reshuffle. So -100 lies below
// them all and 1100 above them all.
int SortingOrderOf(CELL_TYPE obstacle)
{
    switch (obstacle) {
    case CELL_TYPE::STATUE: return StatueSortingOrder;
    case CELL_TYPE::FLOWER_BED: return FlowerBedSortingOrder;
    default: return BlockSortingOrder;
    }
}

} // namespace

REGISTER_COMPONENT(CellViewController);

void CellViewController::Describe(Fields<CellViewController>& fields)
{
    fields.Required("under", &CellViewController::_under);
    fields.Required("underCanvas", &CellViewController::_underCanvas);
    fields.Required("aboveCanvas", &CellViewController::_aboveCanvas);
    fields.Required("highlight", &CellViewController::_highlight);
    fields.Required("exit", &CellViewController::_exit);
    fields.Required("leafFrame", &CellViewController::_leafFrame);
}

void CellViewController::setData(const GameFieldCellData& data)
{
    _data = data;
    // The obstacle may change in the middle of a wobble, so its canvas goes back to rest first.
    killBlockAnimation();

    const CellSprites sprites = SpritesOf(data);
    ShowSprite(*_under, sprites.under);
    ShowSprite(*_underCanvas, sprites.obstacle);
    ShowSprite(*_aboveCanvas, sprites.above);
    _underCanvas->SetSortingOrder(SortingOrderOf(data.type));
    if (data.HasExitFor(SPEC_TYPE::FLOWER))
        _exit->SetActive(true);
}

void CellViewController::Update()
{
    // The absolute value makes the marker bounce between 100 and 160 below the cell.
    if (_exit->IsActiveSelf())
        _exit->SetLocalPosition({0, -ExitDistance - std::abs(std::sin(engine::Now())) * ExitBob, 0});
}

void CellViewController::showTapAnimation()
{
    if (_data.type == CELL_TYPE::STONE)
        SoundManager::Play(AudioClipType::stone_tap);
    else if (_data.type == CELL_TYPE::BLOCK && _data.blockCounter != 0)
        SoundManager::Play(AudioClipType::box_tap);

    killBlockAnimation();
    if (_blockSequence.IsAlive())
        _blockSequence.Restart();
    else
        _blockSequence = ShakeAnimator::DoBlockAnimation(_underCanvas->GetNode());
}

void CellViewController::killBlockAnimation()
{
    // A paused sequence can be restarted by the next tap. The two resets are needed because the
    // pause leaves the obstacle shifted and tilted.
    _blockSequence.Pause();
    _underCanvas->GetNode().SetLocalPosition(Vec3(0));
    _underCanvas->GetNode().SetLocalAngle(0);
}

void CellViewController::highlightCell(float delay, float duration)
{
    // Otherwise the older routine would turn the node off in the middle of the new highlight.
    _highlighting.Stop();
    _highlighting = StartRoutine(Highlight(delay, duration));
}

Routine CellViewController::Highlight(float delay, float duration)
{
    co_await Wait(delay);
    // Fades left over from an earlier highlight would work against the new ones.
    tween::Kill(_highlight);
    _highlight->SetColor(Color().WithAlpha(0));
    _highlight->SetActive(true);
    tween::Fade(_highlight, HighlightAlpha, HighlightFadeSeconds);
    // For a duration of 1 second, the light is full at 0.15, starts to fade at 0.85 and is gone at
    // 1. The node is turned off at 1.15.
    tween::Fade(_highlight, 0, HighlightFadeSeconds).After(duration - HighlightFadeSeconds);
    co_await Wait(duration + HighlightFadeSeconds);
    _highlight->SetActive(false);
}

void CellViewController::showFrameAnimation(float delay)
{
    engine::After(this, delay, [this] {
        // Tested when the delay is over, so a hide that was asked for in the meantime wins.
        if (!_wasFrameHidden)
            _leafFrame->SetActive(true);
    });
}

void CellViewController::hideFrameAnimation(float delay)
{
    // Set at once and not after the delay, so that a frame still waiting to appear stays away.
    _wasFrameHidden = true;
    engine::After(this, delay, [this] { _leafFrame->SetActive(false); });
}

void CellViewController::showDestroyAnimation(float delay)
{
    killBlockAnimation();
    FadeObstacles(1, 0, delay);
    PlayScale(tween::Scale(GetNode(), 0, WaveSeconds).After(delay));
}

void CellViewController::showRestartAnimation(float delay)
{
    killBlockAnimation();
    FadeObstacles(0, 1, delay);
    // Two loops there and back: up to 1.2 and down again, in 0.8 seconds.
    PlayScale(tween::Scale(GetNode(), RestartSwell, WaveSeconds).Loops(2, engine::LoopKind::Yoyo).After(delay));
}

void CellViewController::FadeObstacles(float from, float to, float delay)
{
    for (const Ref<SpriteRenderer>& obstacle : {_underCanvas, _aboveCanvas}) {
        // The first alpha is set before the delay, so obstacles that are to appear stay invisible
        // until the wave reaches them.
        obstacle->SetColor(Color().WithAlpha(from));
        tween::Fade(obstacle, to, WaveSeconds).After(delay);
    }
}

} // namespace game
