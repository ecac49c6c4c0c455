/*
 * Runs two kinds of hint over one pair of lists, which hold the items that may still be hinted.
 * Update gives the automatic hints by timer; UseTip starts a requested one, directly or through
 * the purchase window and OnWindowClosed, and ActiveTip, TrailAnimation, ItemClick and Countdown
 * carry it on. _countDown is true from ActiveTip to the end of Countdown and holds back new
 * requests and automatic flashes meanwhile. _currentItem is the requested item, and finding that
 * very one starts the countdown.
 */
#include "minigames/hidden/hidden_tip_controller.h"

#include "core/number_format.h"
#include "core/sound/sound_manager.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/time/scheduler.h"
#include "engine/tween/path.h"
#include "engine/tween/timeline.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "gui/windows/common_element_purchase_window_controller.h"
#include "minigames/hidden/hidden_map_behaviour.h"
#include "minigames/hidden/hidden_window_controller.h"
#include "model/config/purchasable.h"
#include "world/constructions/upgrade_part_component.h"

#include <algorithm>

namespace game {
namespace {

namespace tween = engine::tween;

constexpr float FlightSeconds = 0.5f;
constexpr double ArrivalPause = 0.5;
constexpr float MarkerSeconds = 0.3f;

} // namespace

REGISTER_COMPONENT(HiddenTipController);

void HiddenTipController::Describe(Fields<HiddenTipController>& fields)
{
    fields.Required("countText", &HiddenTipController::_countText);
    fields.Required("countBack", &HiddenTipController::_countBack);
    fields.Required("countFree", &HiddenTipController::_countFree);
    fields.Required("vfxObject", &HiddenTipController::_vfxObject);
    fields.Required("helpPointForPath", &HiddenTipController::_helpPointForPath);
    fields.Required("maskImage", &HiddenTipController::_maskImage);
    fields.Required("tipButton", &HiddenTipController::_tipButton);
    fields.Required("image", &HiddenTipController::_image);
}

void HiddenTipController::OnCreated()
{
    _tipButton->Clicked.Connect(this, &HiddenTipController::UseTip);
}

// Sets up a new game with the first hint free again. It does not touch _start, so arming the
// automatic hints is left to StartTimer.
void HiddenTipController::Init(HiddenWindowController& window, const HiddenHintModel& hintModel,
                               const std::vector<HiddenItemModel>& items)
{
    _hiddenWindowController = window;
    _hiddenHintModel = hintModel;
    _storyItems.clear();
    _bonusItems.clear();
    for (const HiddenItemModel& item : items)
        (item.Type == HiddenItemType::Story ? _storyItems : _bonusItems).push_back(item);
    _useCount = 0;
    _countDown = false;
    _currentItem.reset();
    _maskImage->GetNode().SetActive(false);
    _maskImage->SetFillAmount(1);
    _vfxObject->SetActive(false);
    _tipButton->SetInteractable(true);
    _countFree->SetActive(true);
    _countFree->SetLocalScale(Vec3(1));
    _countBack->SetActive(false);
}

void HiddenTipController::StartTimer()
{
    _start = false;
    _hintWaitTime = engine::Now() + HintWaitSeconds;
    _start = true;
}

// The mask is the sign of a requested hint: ActiveTip shows it and the end of Countdown hides it.
bool HiddenTipController::Active() const
{
    return !_maskImage->GetNode().IsActiveSelf();
}

// Goes by the hints already used. ActiveTip raises _useCount at once, so after the first hint this
// gives SecondUse, and from the fourth on it stays at ForthUse.
int HiddenTipController::NextPrice() const
{
    switch (_useCount) {
    case 0: return 0;
    case 1: return _hiddenHintModel.SecondUse;
    case 2: return _hiddenHintModel.ThirdUse;
    default: return _hiddenHintModel.ForthUse;
    }
}

TipPurchaseModel HiddenTipController::GetPrice() const
{
    TipPurchaseModel model;
    model.price = MoneyData(MoneyData::Types::Hard, NextPrice());
    return model;
}

// Bonus items get a turn only when no story item is left. The result is a copy, so it stays valid
// after the erase.
std::optional<HiddenItemModel> HiddenTipController::GetRandomItem(bool remove)
{
    std::vector<HiddenItemModel>& items = _storyItems.empty() ? _bonusItems : _storyItems;
    if (items.empty())
        return std::nullopt;
    const int index = engine::Chance().Range(0, int(items.size()));
    HiddenItemModel item = items[std::size_t(index)];
    if (remove)
        items.erase(items.begin() + index);
    return item;
}

void HiddenTipController::Update()
{
    const double now = engine::Now();
    // Armed at second 100, the timer flashes an item at 115 and ends the flash at 120. StopFlash
    // then arms it again during play, so the next flash comes at 135.
    if (_start && !_countDown && now >= _hintWaitTime) {
        const std::optional<HiddenItemModel> item = GetRandomItem(false);
        if (!item) {
            _start = false;
            return;
        }
        FlashItem(*item);
        _flashTime = now + FlashSeconds;
        _flash = true;
        _hintWaitTime = now + HintWaitSeconds;
    }
    if (_flash && now >= _flashTime)
        StopFlash();
}

void HiddenTipController::FlashItem(const HiddenItemModel& item)
{
    if (HiddenMapBehaviour* map = _hiddenWindowController ? _hiddenWindowController->MapBehaviour() : nullptr)
        map->FlashItem(item);
}

void HiddenTipController::StopFlash()
{
    _flash = false;
    if (HiddenMapBehaviour* map = _hiddenWindowController ? _hiddenWindowController->MapBehaviour() : nullptr)
        map->StopFlash();
    // Once the game is over, nothing brings the automatic hints back.
    if (_hiddenWindowController && _hiddenWindowController->IsPlaying())
        StartTimer();
}

void HiddenTipController::UseTip()
{
    if (!_hiddenWindowController || !_hiddenWindowController->IsPlaying() || _countDown)
        return;
    // The item is picked but stays in the lists, so a purchase that is called off does not lose it
    // as a later hint.
    _currentItem = GetRandomItem(false);
    if (!_currentItem)
        return;
    _hiddenWindowController->Raise("hint_hide");
    if (_useCount == 0)
        return ActiveTip();
    _hiddenWindowController->HidePanels(nullptr);
    Views().Show(Window::CommonPurchase,
                 ElementPurchaseParameter{.PurchaseElement = PurchaseElement(GetPrice(), _image->GetSprite(), 1),
                                          .TitleKey = "HiddenWindow_hint_title",
                                          .DescriptionKey = "HiddenWindow_hint_desc"},
                 _hiddenWindowController.Get());
}

void HiddenTipController::OnWindowClosed(Window window, bool wasWindowActionSuccessful)
{
    if (window != Window::CommonPurchase || !_hiddenWindowController)
        return;
    // The panels hidden by UseTip come back whether or not the purchase went through; only a
    // successful one starts the hint.
    _hiddenWindowController->ShowPanels(nullptr);
    if (wasWindowActionSuccessful && _currentItem && !_countDown)
        ActiveTip();
}

// Needs _currentItem to be set. The item leaves the lists here, so it is not picked again, and a
// running automatic flash ends before the glow sets off.
void HiddenTipController::ActiveTip()
{
    SoundManager::Play(AudioClipType::hidden_tip, {.maxSameClip = 1});
    _countDown = true;
    ++_useCount;
    _tipButton->SetInteractable(false);
    RemoveCurrentElementFromTips();
    StopFlash();
    TrailAnimation();
    _maskImage->GetNode().SetActive(true);
    const Ref<Node> marker = _countFree->IsActiveSelf() ? _countFree : _countBack;
    // The 0.3 s shrink is over well before the 5 s countdown is, so it cannot hide the marker that
    // UpdateCounter brings back.
    tween::Scale(marker, 0.f, MarkerSeconds).From(1.f).OnComplete([free = _countFree, back = _countBack] {
        if (free)
            free->SetActive(false);
        if (back)
            back->SetActive(false);
    });
}

void HiddenTipController::RemoveCurrentElementFromTips()
{
    if (_currentItem)
        Forget(*_currentItem);
}

void HiddenTipController::Forget(const HiddenItemModel& item)
{
    for (std::vector<HiddenItemModel>* items : {&_storyItems, &_bonusItems})
        std::erase_if(*items, [&](const HiddenItemModel& one) { return one.Id == item.Id; });
}

void HiddenTipController::TrailAnimation()
{
    HiddenMapBehaviour* map = _hiddenWindowController->MapBehaviour();
    UpgradePartComponent* part = map ? map->GetUpgradePart(*_currentItem) : nullptr;
    if (!part)
        return;
    const Vec3 target = _hiddenWindowController->MapToPanel(part->PositionWithoutPivot());
    const std::vector<Vec3> points{Vec3(Vec2(_tipButton->GetNode().Position()), 0),
                                   Vec3(Vec2(_helpPointForPath->Position()), 0), target};
    _vfxObject->SetPosition(points.front());
    _vfxObject->SetActive(true);
    // The id is copied because _currentItem may be cleared before the glow arrives.
    const std::string itemId = _currentItem->Id;
    tween::MoveAlong(_vfxObject, points, engine::PathType::CatmullRom, FlightSeconds)
        .Eased(engine::Ease::Linear)
        .OnComplete([this, itemId] {
            engine::After(this, ArrivalPause, [this, itemId] {
                _vfxObject->SetActive(false);
                // A thing found while the glow was on its way is not flashed any more.
                if (!_currentItem || _currentItem->Id != itemId || !_hiddenWindowController->IsPlaying())
                    return;
                HiddenMapBehaviour* behaviour = _hiddenWindowController->MapBehaviour();
                if (!behaviour)
                    return;
                behaviour->ObjectAnimation(behaviour->GetUpgradePart(*_currentItem), false);
                // Neither _flash nor _flashTime is set for this flash, so Update does not end it
                // after 5 s; it lasts until ItemClick stops it.
                FlashItem(*_currentItem);
            });
        });
}

void HiddenTipController::ItemClick(const HiddenItemModel& item)
{
    FoundItem(item);
    // Finding some other item only takes it off the lists, and the requested hint goes on. The map
    // is told directly, since this class's own StopFlash would also restart the automatic timer.
    if (_currentItem && _currentItem->Id == item.Id) {
        _currentItem.reset();
        if (HiddenMapBehaviour* map = _hiddenWindowController->MapBehaviour())
            map->StopFlash();
        Countdown();
    }
}

void HiddenTipController::FoundItem(const HiddenItemModel& item)
{
    for (std::vector<HiddenItemModel>* items : {&_storyItems, &_bonusItems}) {
        const auto found = std::ranges::find(*items, item.Id, &HiddenItemModel::Id);
        if (found != items->end()) {
            items->erase(found);
            return;
        }
    }
}

// The cover shrinks evenly from a fill of 1, so after 2 of the 5 seconds it stands at 0.6.
void HiddenTipController::Countdown()
{
    tween::Float(
        this, [image = _maskImage] { return image->FillAmount(); },
        [image = _maskImage](float fill) { image->SetFillAmount(fill); }, 0, CountdownSeconds)
        .Eased(engine::Ease::Linear)
        .OnComplete([this] {
            // The mask is hidden before its fill goes back to 1, so the full cover does not show
            // again.
            _maskImage->GetNode().SetActive(false);
            _maskImage->SetFillAmount(1);
            _tipButton->SetInteractable(true);
            _countDown = false;
            UpdateCounter();
        });
}

// Shows the price of the next hint. ActiveTip has hidden both markers, and from the first hint on
// only this one returns until Init.
void HiddenTipController::UpdateCounter()
{
    ShowAmount(*_countText, NextPrice());
    _countBack->SetActive(true);
    tween::Scale(_countBack, 1.f, MarkerSeconds).From(0.f);
}

} // namespace game
