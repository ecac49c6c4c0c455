#pragma once

#include "engine/tween/tween.h"
#include "gui/base_ui_controller.h"
#include "meta/story/organiser/organiser_parameter.h"

#include <optional>

namespace game {

/// A toast that announces new quests and character records one after another, and opens the organiser when tapped.
/// With nothing left to announce it gives its place to the sales.
class NotificationsPanel final : public BaseUIController {
public:
    static void Describe(Fields<NotificationsPanel>& fields);
    static bool AnyNotificationAvailable();

    Task<> Hide() override;

private:
    void OnStarted() override;
    void Announce();
    void SetFirstAvailableNotification();
    void ShowRecord(const std::string& personageId, const std::string& variationId);
    void HandleTap();

    Ref<Button> _toast;
    Ref<Label> _header;
    Ref<Label> _text;
    Ref<Image> _icon;
    Ref<Image> _headerImage;
    std::string _questHeaderSprite;
    std::string _charHeaderSprite;
    std::string _questSprite;
    engine::Sequence _animation;
    std::optional<OrganiserTab> _tabOnClick;
};

} // namespace game
