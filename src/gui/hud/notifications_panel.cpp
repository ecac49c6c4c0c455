/*
 * Announces one unannounced quest or record at a time, marking it in the user's data as it is put
 * on the toast, so that the next search finds the one after it. The animation's completion
 * callback closes the loop: it calls `Announce` again, until nothing is left and the sales panel
 * is shown instead. A tap or `Hide` kills the animation.
 */
#include "gui/hud/notifications_panel.h"

#include "core/resources/resource_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gui/script_localization.h"
#include "gui/view_manager.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/story/personages_model.h"

namespace game {

namespace {

constexpr float PauseSeconds = 0.3f;
constexpr float SlideSeconds = 0.3f;
constexpr float StaySeconds = 2.5f;
/// Between the toast, once in, and the right edge of the screen.
constexpr float EdgeGap = 24;

/// The first quest or record of the list that has not been announced, or null.
auto* FirstUnannounced(const auto& list)
{
    // Quests and records share the members used here, so one template serves both lists. The
    // result points at the list's own item, not at a copy, which lets the caller set the flag on
    // it.
    const auto found = std::ranges::find_if(list, [](const auto& item) { return !item->wasNotificationShown; });
    return found == list.end() ? nullptr : found->get();
}

} // namespace

REGISTER_COMPONENT(NotificationsPanel);

void NotificationsPanel::Describe(Fields<NotificationsPanel>& fields)
{
    fields.Required("toast", &NotificationsPanel::_toast);
    fields.Required("header", &NotificationsPanel::_header);
    fields.Required("text", &NotificationsPanel::_text);
    fields.Required("icon", &NotificationsPanel::_icon);
    fields.Required("headerImage", &NotificationsPanel::_headerImage);
    fields.Required("questHeaderSprite", &NotificationsPanel::_questHeaderSprite);
    fields.Required("charHeaderSprite", &NotificationsPanel::_charHeaderSprite);
    fields.Required("questSprite", &NotificationsPanel::_questSprite);
}

bool NotificationsPanel::AnyNotificationAvailable()
{
    // These are the two lists that `SetFirstAvailableNotification` reads. A further kind has to be
    // added in both places, or `Announce` would slide in a toast that was not filled anew.
    return FirstUnannounced(User().quests.activeQuests) || FirstUnannounced(User().personages.activated);
}

Task<> NotificationsPanel::Hide()
{
    // The sequence goes first, so that it does not run on while the base class hides the panel.
    _animation.Kill();
    return BaseUIController::Hide();
}

void NotificationsPanel::OnStarted()
{
    _toast->Clicked.Connect(this, &NotificationsPanel::HandleTap);
    Announce();
}

void NotificationsPanel::Announce()
{
    // Reached from the end of each toast as well as from the start, so this is also where the
    // chain ends.
    if (!AnyNotificationAvailable()) {
        Views().Hide(UiPanel::NotificationsPanel);
        Views().Show(UiPanel::SalesPanel);
        return;
    }

    SetFirstAvailableNotification();
    // Moved along its anchor, so that the toast keeps to the edge when the window changes its shape meanwhile.
    Node& toast = _toast->GetNode();
    // Both slides are relative and cover the same distance in opposite directions, so each round
    // leaves the toast where the next one starts. A toast 300 wide moves 324 to the left, and 324
    // back.
    const float distance = toast.Size().x + EdgeGap;
    const auto slide = [&](float by) { return engine::tween::AnchoredMoveX(toast, by, SlideSeconds).Relative(); };
    // One round takes 0.3 + 0.3 + 2.5 + 0.3 = 3.4 seconds.
    _animation = engine::Sequence(this)
                     .AppendInterval(PauseSeconds)
                     .Append(slide(-distance).Eased(engine::Ease::OutBack))
                     .AppendInterval(StaySeconds)
                     .Append(slide(distance).Eased(engine::Ease::InBack));
    // The next content is filled in only after the toast has slid back out.
    _animation.OnComplete([this] { Announce(); });
}

void NotificationsPanel::SetFirstAvailableNotification()
{
    // Every unannounced quest goes before the first record. The flag is set when the toast is
    // filled, not when it has been seen, so a toast cut short by a tap is not announced again.
    if (auto* quest = FirstUnannounced(User().quests.activeQuests)) {
        _headerImage->SetSprite(_questHeaderSprite);
        ScriptLocalization::NotificationsPanel_NewTask.Bind(*_header);
        _icon->SetSprite(_questSprite);
        _icon->SetEnabled(true);
        _text->SetTerm(quest->Id);
        _tabOnClick = OrganiserTab::Quests;
        quest->wasNotificationShown = true;
    } else if (auto* record = FirstUnannounced(User().personages.activated)) {
        _headerImage->SetSprite(_charHeaderSprite);
        // Read before `isNew` is cleared below: a record announced again with the flag still false
        // gets the second header.
        _header->SetTerm(record->isNew ? "NotificationsPanel_NewRecord" : "NotificationsPanel_RecordUpdated");
        ShowRecord(record->id, record->Variation);
        _tabOnClick = OrganiserTab::Chars;
        record->wasNotificationShown = true;
        record->isNew = false;
    }
}

void NotificationsPanel::ShowRecord(const std::string& personageId, const std::string& variationId)
{
    // The fallback comes first: the bare id and no icon. It stays if the config knows no such
    // personage or variation.
    _icon->SetEnabled(false);
    _text->SetText(personageId);
    const auto* personage = Config().PersonagesModel->GetPersonageByID(personageId);
    if (!personage)
        return;

    const auto variation =
        std::ranges::find(personage->variations, variationId, &PersonagesModel::PersonageVariation::variation);
    if (variation != personage->variations.end()) {
        _icon->SetSprite(Resources().GetSpriteByName(variation->notifyIcon));
        _icon->SetEnabled(_icon->GetSprite() != nullptr);
        _text->SetTerm(variation->localeName);
    }
}

void NotificationsPanel::HandleTap()
{
    _animation.Kill();
    _toast->SetActive(false);
    // Empty until the first notification has been put on the toast.
    if (_tabOnClick)
        Views().Show(Window::Organiser, OrganiserParameter{*_tabOnClick});
}

} // namespace game
