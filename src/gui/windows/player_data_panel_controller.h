#pragma once

#include "gui/base_ui_controller.h"

namespace game {

/// The window `PlayerData`: what support needs to know of the player, the legal pages, and the way to delete it all.
class PlayerDataPanelController final : public BaseUIController {
public:
    static void Describe(Fields<PlayerDataPanelController>& fields);

    Task<> Show() override;
    Task<> Hide() override;

private:
    void OnCreated() override;
    void Copy() const;
    void LeaveFor(Window window, std::string_view action);

    Ref<Button> _closeWindowButton;
    Ref<Button> _termsOfUseButton;
    Ref<Button> _privacyPolicyButton;
    Ref<Button> _deletePlayerDataButton;
    Ref<Button> _copyToClipboardButton;
    Ref<Label> _userId;
    Ref<Label> _gameVersion;
    Ref<Label> _contentVersion;
};

} // namespace game
