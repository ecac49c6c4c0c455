/*
 * Shows the diary one page at a time, with the records whose quests are completed. Both buttons go
 * through Turn to ShowDiaryContent, which limits the page, rebuilds the items from a template and
 * sets the buttons anew. Each item gets its own copy of the link callback, so a callback set later
 * reaches only the items built after it.
 */
#include "meta/story/organiser/diary_panel_controller.h"

#include "core/game_controller.h"
#include "engine/assets/localization.h"
#include "engine/json/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/text/markup.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/story/diary_model.h"

#include <regex>

namespace game {

REGISTER_COMPONENT(DiaryItemPresenter);

void DiaryItemPresenter::Describe(Fields<DiaryItemPresenter>& fields)
{
    fields.Required("contentText", &DiaryItemPresenter::_contentText);
}

void DiaryItemPresenter::Init(const std::string& localizationKey, std::function<void(const std::string&)> clickOnText)
{
    // The names that lead to a character's card are marked as such.
    _contentText->SetComposedText([localizationKey] {
        // Built once for all items. The middle group is lazy: with two linked names in a sentence,
        // each is marked by itself, where a greedy one would run from the first opening tag to the
        // last closing tag. The link tags stay in the result, so LinkAt can still find them.
        static const std::regex link("(<link=[^>]*>)(.*?)(</link>)");
        return std::regex_replace(engine::Translate(localizationKey), link, "$1<u><color=#1c74cf>$2</color></u>$3");
    });
    _clickOnText = std::move(clickOnText);
}

void DiaryItemPresenter::OnPointerClick(const engine::PointerEvent& event)
{
    // The link's id names the character; what it shows is the character's name in the player's language.
    if (const engine::TextLink* link = _contentText->LinkAt(event.worldPosition); link && _clickOnText)
        _clickOnText(link->id);
}

REGISTER_COMPONENT(DiaryPanelController);

void DiaryPanelController::Describe(Fields<DiaryPanelController>& fields)
{
    fields.Required("contentsPlace", &DiaryPanelController::_contentsPlace);
    fields.Required("forwardButton", &DiaryPanelController::_forwardButton);
    fields.Required("backButton", &DiaryPanelController::_backButton);
    fields.Required("diaryItem", &DiaryPanelController::_diaryItem);
    fields.Required("pageNumber", &DiaryPanelController::_pageNumber);
    fields.Required("emptyPage", &DiaryPanelController::_emptyPage);
}

void DiaryPanelController::OnStarted()
{
    _backButton->Clicked.Connect(this, [this] { Turn(-1); });
    _forwardButton->Clicked.Connect(this, [this] { Turn(+1); });
    ShowDiaryContent(0);
}

void DiaryPanelController::Turn(int by)
{
    // May ask for a page out of range; ShowDiaryContent brings it back.
    ShowDiaryContent(_currentDay + by);
}

namespace {

/// The pages that hold records, from the first to the last.
int LastPage()
{
    // Starting from 0 gives a valid range for the clamp even when there are no records.
    int last = 0;
    for (const DiaryModel::Record& record : Config().DiaryModel->Records)
        last = std::max(last, record.Page);
    return last;
}

/// The records of `page` that the player's completed quests have unlocked.
std::vector<const DiaryModel::Record*> UnlockedRecords(int page)
{
    std::vector<const DiaryModel::Record*> unlocked;
    for (const DiaryModel::Record* record : Config().DiaryModel->GetAllRecordsOnPage(page))
        if (User().quests.IsQuestCompleted(record->UnlockingQuestId))
            unlocked.push_back(record);
    return unlocked;
}

/// Whether a page after `page` has something to read: the way on is offered only then.
bool HasMoreToRead(int page)
{
    // Looks past pages with nothing unlocked. With records unlocked on pages 0 and 3 only, the way
    // on is offered on 0, 1 and 2, and the two between show the empty page.
    for (int later = page + 1; later <= LastPage(); ++later)
        if (!UnlockedRecords(later).empty())
            return true;
    return false;
}

} // namespace

void DiaryPanelController::ShowDiaryContent(int page)
{
    _currentDay = std::clamp(page, 0, LastPage());
    // The template item must not lie under this node, or it would be destroyed along with the old
    // records.
    _contentsPlace->DestroyChildren();
    const std::vector<const DiaryModel::Record*> records = UnlockedRecords(_currentDay);
    for (const DiaryModel::Record* record : records) {
        Node& item = _diaryItem->GetNode().Clone(*_contentsPlace);
        // Switched on explicitly, so the template itself may stay inactive.
        item.SetActive(true);
        item.Require<DiaryItemPresenter>().Init(record->TextLocalizationKey, _clickOnText);
    }
    _emptyPage->SetActive(records.empty());
    // Pages count from 0 inside and from 1 for the player: page 0 with last page 4 is given as 1
    // and 5.
    _pageNumber->SetTerm("OrganizerWindow_DiaryPage", _currentDay + 1, LastPage() + 1);
    _backButton->GetNode().SetActive(_currentDay > 0);
    _forwardButton->GetNode().SetActive(HasMoreToRead(_currentDay));
}

} // namespace game
