#pragma once

#include "gui/base_ui_controller.h"

namespace game {

/// Shows how the download of an expansion pack is going. Closing it does not stop the download.
class AssetsLoaderPanelController final : public BaseUIController {
public:
    static void Describe(Fields<AssetsLoaderPanelController>& fields);

    Task<> Hide() override;

private:
    void OnCreated() override;
    void Update() override;
    void SetProgress(float progress);
    void SetTextProgress(float progress, float totalMegabytes);
    void CloseWindow(std::string_view action);

    Ref<Button> _closeWindowButton;
    Ref<Button> _okButton;
    Ref<Node> _progressBar;
    /// Stands in the place of the megabytes until there are some.
    Ref<Label> _progressText;
    Ref<Label> _infoText;
    Ref<Label> _downloadText;
    Ref<Label> _fullSizeText;
    Ref<Node> _layout;
};

} // namespace game
