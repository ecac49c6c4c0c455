#pragma once

#include "engine/tween/tween.h"
#include "world/constructions/upgrade_object.h"

#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace game {

class UpgradePartComponent;

/// A stage that covers what is beneath it: the top of a building over its rooms and lamps. It joins the world's roofs
/// while it stands, so that the camera looking closely fades it out and back; the lights under it follow each fade.
///
/// What fades are the parts of the look shown that are marked as the roof, or all of them when none is. A locked roof
/// (one in a closed zone) stays as it is.
class RoofUpgradeObject final : public UpgradeObject {
public:
    /// Fades in over `fadeSpeed` seconds.
    void Show(float fadeSpeed) { DoFade(1, fadeSpeed); }
    /// Fades out over `fadeSpeed` seconds; the roof's parts stop drawing once it is out.
    void Hide(float fadeSpeed) { DoFade(0, fadeSpeed); }

    /// The box of the view test, in world space: centred on the roof's parts, 1.6 times smaller than they reach.
    Rect Bounds() const;
    /// The tile it stands on.
    Vec2 IndexSource() const { return _indexSource; }
    /// The last fade was one out.
    bool IsHide() const { return _isHide; }

    void Lock() { _isLock = true; }
    void Unlock() { _isLock = false; }

    /// Raised as each fade starts, with whether the roof is now going (true) or coming back.
    Signal<bool> HideChanged;

private:
    void AfterInit() override;
    void ChangedVisual() override;
    void OnDestroyed() override;

    void DoFade(float alfa, float fadeSpeed);
    void CalcBounds();
    /// The parts of the look shown that fade, in order.
    std::vector<UpgradePartComponent*> RoofParts() const;
    std::vector<engine::SpriteRenderer*> Renderers() const;
    static void OffOnSpriteRenders(const std::vector<engine::SpriteRenderer*>& renderers, bool on);

    // The box of the current look's roof parts, from the building's place.
    float _minX = 0;
    float _minY = 0;
    float _maxX = 0;
    float _maxY = 0;
    Vec2 _indexSource{0};
    bool _isLock = false;
    bool _isHide = false;
};

} // namespace game
