#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace engine {
struct Sprite;
} // namespace engine

namespace game {

/// The button of one booster, with a badge that shows its stock, that it is chosen, or that it is free.
class BoosterPresenter final : public Component {
public:
    /// The amount that shows as "free".
    static constexpr int Free = std::numeric_limits<int>::max();

    static void Describe(Fields<BoosterPresenter>& fields);

    bool IsAvailable() const { return _isAvailable; }
    /// The badge follows at the next `SetAmount`.
    void SetAvailable(bool available);
    void SetAmount(int amount);

    bool IsSelected() const { return _isSelected; }
    /// Ignored while the booster is locked.
    void SetSelected(bool selected);

    /// Shows the booster as endless until that server time, and then deselects it.
    void SetInfiniteTimer(std::int64_t timeInMilliseconds);

    Signal<>& Clicked();

private:
    void ShowAmount();
    void ShowBadge(const Ref<Node>& badge);
    Routine ShowTimer(std::int64_t timeInMilliseconds);

    Ref<Label> _counter;
    Ref<Label> _timer;
    Ref<Node> _plusImage;
    Ref<Node> _inactivePanel;
    Ref<Node> _infinityPanel;
    Ref<Node> _freePanel;
    Ref<Node> _counterPanel;
    Ref<Image> _buttonBackground;
    std::shared_ptr<const engine::Sprite> _buttonBackgroundGreen;
    std::shared_ptr<const engine::Sprite> _buttonBackgroundPink;
    Ref<Button> _button;

    bool _isAvailable = false;
    bool _isSelected = false;
    int _amount = 0;
};

} // namespace game
