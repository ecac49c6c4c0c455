#pragma once

#include "engine/base/math.h"
#include "engine/render/drawable.h"

namespace engine {

/// Fades a whole subtree, and switches its controls or its hit testing off.
class CanvasGroup final : public Drawable {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    /// Whether every group on the node and above it is interactable.
    static bool AllowsInteraction(const Node& node);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    /// Controls in a group that is not interactable keep their look and still cover what is behind them.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    void Contribute(NodeDrawing& drawing) override { drawing.opacity *= _alpha; }

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace engine
