#pragma once

#include "gamefield/view/windows/start/base_start_match3_level_window_controller.h"

namespace game {

class StartMatch3StartBoostersController;

/// The window `StartMatch3Level`, which offers the next level. In the place of the goals it shows the winning streak
/// while that event runs, and announces it in the levels just before.
class StartMatch3LevelWindowController final : public BaseStartMatch3LevelWindowController {
public:
    static void Describe(Fields<StartMatch3LevelWindowController>& fields);

    /// Also knows "eventInfo".
    Node* GetTutorialElement(std::string_view target) override;

private:
    void OnCreated() override;
    std::shared_ptr<LevelData> GetLevelData() override;

    void ChooseCentreBlock();
    void ShowOnly(const Ref<CanvasGroup>& block);
    Task<> OnComingSoonTap();

    Ref<StartMatch3StartBoostersController> _sbController;
    Ref<CanvasGroup> _sbCanvas;
    Ref<CanvasGroup> _sbComingSoonCanvas;
    Ref<Label> _sbComingSoonDescription;
    Ref<Button> _sbComingSoonButton;
    Ref<CanvasGroup> _goalsCanvas;
};

} // namespace game
