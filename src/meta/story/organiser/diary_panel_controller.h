#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"

#include <functional>

namespace game {

/// One record of the diary. A tap on a link in it names the character of the link.
class DiaryItemPresenter final : public Component, public engine::IPointerClickHandler {
public:
    static void Describe(Fields<DiaryItemPresenter>& fields);

    void Init(const std::string& localizationKey, std::function<void(const std::string&)> clickOnText);
    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    Ref<Label> _contentText;
    std::function<void(const std::string&)> _clickOnText;
};

/// The journal tab of the organiser: the host's records, a page at a time, each once its quest is done.
class DiaryPanelController final : public Component {
public:
    static void Describe(Fields<DiaryPanelController>& fields);

    /// With the "{CharacterId}_{VariantId}" of a link that the player tapped.
    void SetClickOnText(std::function<void(const std::string&)> clickOnText) { _clickOnText = std::move(clickOnText); }

    /// Replaces the records shown with those of that page.
    void ShowDiaryContent(int page);
    int CurrentPage() const { return _currentDay; }

private:
    void OnStarted() override;
    void Turn(int by);

    Ref<Node> _contentsPlace;
    Ref<Button> _forwardButton;
    Ref<Button> _backButton;
    Ref<DiaryItemPresenter> _diaryItem;
    Ref<Label> _pageNumber;
    Ref<Node> _emptyPage;
    int _currentDay = 0;
    std::function<void(const std::string&)> _clickOnText;
};

} // namespace game
