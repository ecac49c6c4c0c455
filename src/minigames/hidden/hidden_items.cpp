/*
 * Slots switch between closed and open by showing, hiding and tinting their icons. Init has to
 * come first: it stores the model and closes the slot through the virtual Close, so each kind also
 * resets its own look. The overrides call the base version, which keeps the open flag that Click
 * relies on.
 */
#include "minigames/hidden/hidden_items.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"

namespace game {
namespace {

constexpr float BlinkAlpha = 0.5f;
constexpr float BlinkSeconds = 0.5f;

} // namespace

REGISTER_COMPONENT(HiddenStoryItem);
REGISTER_COMPONENT(HiddenBonusItem);

void BaseHiddenItem::Describe(Fields<BaseHiddenItem>& fields)
{
    fields.Required("completedIcon", &BaseHiddenItem::_completedIcon);
    fields.Required("notificationIcon", &BaseHiddenItem::_notificationIcon);
    fields.Required("icon", &BaseHiddenItem::_icon);
    fields.Required("hintIcon", &BaseHiddenItem::_hintIcon);
    fields.Required("button", &BaseHiddenItem::_button);
}

void BaseHiddenItem::OnCreated()
{
    _button->Clicked.Connect(this, &BaseHiddenItem::Click);
}

// ResetSlots leaves slots hidden, so the node is switched on again here. The model is copied, and
// the caller's item need not outlive the call.
void BaseHiddenItem::Init(const HiddenItemModel& model)
{
    _model = model;
    GetNode().SetActive(true);
    _icon->SetSprite(model.Icon);
    _hintIcon->SetSprite(model.Icon);
    _hintIcon->SetColor(Color{1, 1, 1, 0});
    Close();
}

void BaseHiddenItem::Open()
{
    _isOpen = true;
    _completedIcon->GetNode().SetActive(true);
    _notificationIcon->GetNode().SetActive(true);
}

void BaseHiddenItem::Close()
{
    _isOpen = false;
    _completedIcon->GetNode().SetActive(false);
    _notificationIcon->GetNode().SetActive(false);
}

// A closed slot ignores taps, so its dialog can't be opened before the thing is found.
void BaseHiddenItem::Click()
{
    if (_isOpen && ClickCallback)
        ClickCallback();
}

// Repeated calls with the same value change nothing, so pulses don't pile up. The glow rises to
// half opacity in half a second and fades back in another, one pulse a second. Stopping resets the
// colour, as the pulse may be cut off at any opacity.
void BaseHiddenItem::ActiveBlink(bool active)
{
    if (active && !_blinkTween.IsAlive()) {
        _hintIcon->SetColor(Color{1, 1, 1, 0});
        _blinkTween = engine::tween::Fade(_hintIcon, BlinkAlpha, BlinkSeconds)
                          .Loops(engine::Tween::Forever, engine::LoopKind::Yoyo);
    } else if (!active && _blinkTween.IsAlive()) {
        _blinkTween.Kill();
        _hintIcon->SetColor(Color{1, 1, 1, 0});
    }
}

void HiddenStoryItem::Describe(Fields<HiddenStoryItem>& fields)
{
    fields.Include<BaseHiddenItem>();
    fields.Add("closedColor", &HiddenStoryItem::_closedColor);
}

void HiddenStoryItem::Open()
{
    BaseHiddenItem::Open();
    _icon->SetColor(Color{});
}

void HiddenStoryItem::Close()
{
    BaseHiddenItem::Close();
    _icon->SetColor(_closedColor);
}

void HiddenBonusItem::Describe(Fields<HiddenBonusItem>& fields)
{
    fields.Include<BaseHiddenItem>();
    fields.Required("secretIcon", &HiddenBonusItem::_secretIcon);
    fields.Required("defeatIcon", &HiddenBonusItem::_defeatIcon);
}

void HiddenBonusItem::Open()
{
    BaseHiddenItem::Open();
    _icon->GetNode().SetActive(true);
    _secretIcon->SetActive(false);
}

void HiddenBonusItem::Close()
{
    BaseHiddenItem::Close();
    _icon->GetNode().SetActive(false);
    _secretIcon->SetActive(true);
    // Clears the cross that Defeat may have left, so the slot can be used for another game.
    _defeatIcon->SetActive(false);
}

// Only adds the cross: the slot still counts as closed and ignores taps.
void HiddenBonusItem::Defeat()
{
    _defeatIcon->SetActive(true);
}

} // namespace game
