#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "gui/base_ui_controller.h"

namespace engine {
class ScrollView;
}

namespace game {

class RulerEventController;
class RulerRewardPresenter;

/// Shows every statue of the ruler's collection, and the present for having them all. The first time that it finds the
/// collection complete it opens that present, whose reward the event has credited.
class CollectionWindowController final : public BaseUIController {
public:
    static void Describe(Fields<CollectionWindowController>& fields);

    Task<> Show() override;
    Task<> Hide() override;

private:
    void Update() override;

    /// Answers how many are owned.
    int SetupItems();
    void FillProgress(int owned);
    void ConnectButtons();
    void Close();
    void Play();
    void Preview();
    void Help();
    void ShowBubble();
    void HideBubble();
    void PlayCompleteAnimation();
    void Report(std::string_view action) const;

    Ref<Button> _playButton;
    Ref<Button> _closeButton;
    Ref<Button> _hintButton;
    Ref<Button> _previewButton;
    Ref<Button> _presentButton;
    Ref<Node> _presentBubble;
    Ref<RulerRewardPresenter> _rewards;
    Ref<engine::ScrollView> _scrollRect;
    Template _collectionItemPresenter;
    Ref<Label> _timerText;
    /// Its height shows the share that is owned.
    Ref<Node> _fillImage;
    float _fillMax = 624;
    float _fillMin = 0;

    std::shared_ptr<RulerEventController> _rulerEventController;
    engine::Tween _bubbleHiding;
};

} // namespace game
