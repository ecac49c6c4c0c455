#pragma once

#include "engine/scene/component.h"
#include "gui/window_receiver.h"
#include "model/minigames/hidden_game_model.h"

#include <optional>
#include <vector>

namespace game {

class HiddenWindowController;
struct TipPurchaseModel;

/// The hint button of the hidden-object game. After 15 s without a tap a remaining thing flashes on the map for 5 s;
/// a press of the button sends a glow to one and keeps it flashing until it is found, then covers the button for 5 s.
/// The first press is free, later ones cost coins; story things are always hinted before secrets.
class HiddenTipController final : public Component, public IWindowClosedCallbackReceiver {
public:
    static constexpr double HintWaitSeconds = 15;
    static constexpr double FlashSeconds = 5;
    static constexpr float CountdownSeconds = 5;

    static void Describe(Fields<HiddenTipController>& fields);

    void Init(HiddenWindowController& window, const HiddenHintModel& hintModel,
              const std::vector<HiddenItemModel>& items);

    void StartTimer();
    void ResetTimer() { StartTimer(); }
    void StopTimer() { _start = false; }

    /// Whether the button can be used: no requested hint is running or counting down.
    bool Active() const;
    /// The coins that the next requested hint costs.
    int NextPrice() const;
    /// The item of the requested hint that runs; none when none does.
    const HiddenItemModel* CurrentItem() const { return _currentItem ? &*_currentItem : nullptr; }

    void UseTip();
    /// Told by the panel that an item was found.
    void ItemClick(const HiddenItemModel& item);
    /// An item that is left out of the game is never hinted.
    void Forget(const HiddenItemModel& item);
    void OnWindowClosed(Window window, bool wasWindowActionSuccessful) override;

    /// Ends an automatic flash; the automatic timer starts again unless the game is over.
    void StopFlash();

private:
    void OnCreated() override;
    void Update() override;

    std::optional<HiddenItemModel> GetRandomItem(bool remove);
    TipPurchaseModel GetPrice() const;
    void UpdateCounter();
    void ActiveTip();
    void TrailAnimation();
    void Countdown();
    void RemoveCurrentElementFromTips();
    void FoundItem(const HiddenItemModel& item);
    void FlashItem(const HiddenItemModel& item);

    Ref<Label> _countText;
    Ref<Node> _countBack;
    Ref<Node> _countFree;
    Ref<Node> _vfxObject;
    Ref<Node> _helpPointForPath;
    Ref<Image> _maskImage;
    Ref<Button> _tipButton;
    Ref<Image> _image;

    int _useCount = 0;
    bool _countDown = false;
    HiddenHintModel _hiddenHintModel;
    Ref<HiddenWindowController> _hiddenWindowController;
    std::optional<HiddenItemModel> _currentItem;
    std::vector<HiddenItemModel> _storyItems;
    std::vector<HiddenItemModel> _bonusItems;
    double _hintWaitTime = 0;
    double _flashTime = 0;
    bool _start = false;
    bool _flash = false;
};

} // namespace game
