#pragma once

#include "engine/ui/layout/layout_controller.h"

namespace engine {

/// Gives its node the size that the label or layout on it prefers.
class SizeFitter final : public LayoutController {
public:
    static void Describe(Fields<SizeFitter>& fields);

    bool width = false;
    bool height = false;

private:
    void FitSelf(Axis axis) override;
};

/// Keeps its node at a ratio of width to height, as large as fits inside its parent, as small as covers it, or as wide
/// as its parent whatever its height.
class AspectFitter final : public LayoutController {
public:
    enum class Mode { Fit, Cover, Width };

    static void Describe(Fields<AspectFitter>& fields);

    float ratio = 16.f / 9;
    Mode mode = Mode::Cover;

private:
    void FitSelf(Axis axis) override;
};

} // namespace engine
