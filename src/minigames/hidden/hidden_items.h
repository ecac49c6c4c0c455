#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "model/minigames/hidden_game_model.h"

#include <concepts>
#include <functional>
#include <vector>

namespace game {

/// One thing to find, as a slot of the bottom panel or of the end screen shows it: closed until found, then its icon
/// with a tick. A tap on an open one calls `ClickCallback`.
class BaseHiddenItem : public Component {
public:
    static void Describe(Fields<BaseHiddenItem>& fields);

    const HiddenItemModel* Model() const { return _model ? &*_model : nullptr; }
    bool IsOpen() const { return _isOpen; }

    /// Shows the item's icon, closed.
    void Init(const HiddenItemModel& model);
    virtual void Open();
    virtual void Close();
    /// A soft pulse of the slot's glow, for the tutorial.
    void ActiveBlink(bool active);

    std::function<void()> ClickCallback;

protected:
    void OnCreated() override;

    Ref<Image> _completedIcon;
    Ref<Image> _notificationIcon;
    Ref<Image> _icon;
    Ref<Image> _hintIcon;
    Ref<Button> _button;

private:
    void Click();

    std::optional<HiddenItemModel> _model;
    engine::Tween _blinkTween;
    bool _isOpen = false;
};

/// A thing that the story needs: closed, it shows as a dark shape of itself.
class HiddenStoryItem final : public BaseHiddenItem {
public:
    static void Describe(Fields<HiddenStoryItem>& fields);

    void Open() override;
    void Close() override;

private:
    Color _closedColor{0.16f, 0.11f, 0.08f, 0.85f};
};

/// A secret: closed, it shows a question mark; missed at the end, a cross.
class HiddenBonusItem final : public BaseHiddenItem {
public:
    static void Describe(Fields<HiddenBonusItem>& fields);

    void Open() override;
    void Close() override;
    void Defeat();

private:
    Ref<Node> _secretIcon;
    Ref<Node> _defeatIcon;
};

/// Hides every slot of a row and forgets which of them were in use, before the row is filled again.
template <std::derived_from<BaseHiddenItem> Item>
void ResetSlots(const std::vector<Ref<Item>>& slots, std::vector<Ref<Item>>& used)
{
    for (const Ref<Item>& view : slots)
        view->GetNode().SetActive(false);
    used.clear();
}

} // namespace game
