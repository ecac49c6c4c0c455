#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/events/ray_target.h"

namespace engine {

/// A renderer that fills its node's rectangle, and can catch the pointer there.
class Graphic : public Renderer, public IRayTarget {
public:
    static void Describe(Fields<Graphic>& fields);

    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    bool CatchesRays() const override { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

protected:
    explicit Graphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}

private:
    bool _raycastTarget;
};

} // namespace engine
