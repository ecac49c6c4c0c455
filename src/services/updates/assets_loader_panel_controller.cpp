/*
 * Mirrors a running download in a window by polling: each Update reads progress and size from
 * ExpansionController and turns them into a bar width, megabyte counts and a status text. The
 * panel keeps no download state of its own. Opening it starts the downloads if none is running,
 * and both buttons end in CloseWindow, which differs only in the action it reports.
 */
#include "services/updates/assets_loader_panel_controller.h"

#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "services/statistics/statistic_controller.h"
#include "services/updates/expansion_controller.h"

namespace game {
namespace {

constexpr auto StatisticName = "content_download";
// The bar never gets narrower than this, so it starts to grow only past 81 / 525, about 15%
// progress.
constexpr float EmptyBarWidth = 81;
constexpr float FullBarWidth = 525;

/// To two decimal places, without closing zeros.
std::string FormatMegabytes(double megabytes)
{
    return fmt::format("{}", std::nearbyint(megabytes * 100) / 100);
}

} // namespace

REGISTER_COMPONENT(AssetsLoaderPanelController);

// All of these are required because the methods below dereference them without a check.
void AssetsLoaderPanelController::Describe(Fields<AssetsLoaderPanelController>& fields)
{
    fields.Required("closeWindowButton", &AssetsLoaderPanelController::_closeWindowButton);
    fields.Required("okButton", &AssetsLoaderPanelController::_okButton);
    fields.Required("progressBar", &AssetsLoaderPanelController::_progressBar);
    fields.Required("progressText", &AssetsLoaderPanelController::_progressText);
    fields.Required("infoText", &AssetsLoaderPanelController::_infoText);
    fields.Required("downloadText", &AssetsLoaderPanelController::_downloadText);
    fields.Required("fullSizeText", &AssetsLoaderPanelController::_fullSizeText);
    fields.Required("layout", &AssetsLoaderPanelController::_layout);
}

void AssetsLoaderPanelController::OnCreated()
{
    Statistics().SendActionsEvent(StatisticName, "show");
    _closeWindowButton->Clicked.Connect(this, [this] { CloseWindow("close"); });
    _okButton->Clicked.Connect(this, [this] { CloseWindow("click"); });
    // The task is not awaited. Without internet nothing starts, and Update then shows the "no
    // internet" text.
    if (ExpansionController& expansions = Hub().ExpansionController(); !expansions.IsLoading())
        expansions.DownloadAllPacks();
}

Task<> AssetsLoaderPanelController::Hide()
{
    Statistics().SendActionsEvent(StatisticName, "hide");
    return BaseUIController::Hide();
}

void AssetsLoaderPanelController::Update()
{
    const ExpansionController& expansions = Hub().ExpansionController();
    SetProgress(expansions.Progress());
    SetTextProgress(expansions.Progress(), expansions.BundlesSize());
    _infoText->SetTerm(expansions.IsLoading() || expansions.AllPacksLoaded() ? "expansion_window_yes_internet"
                                                                             : "expansion_window_no_internet");
}

void AssetsLoaderPanelController::SetProgress(float progress)
{
    _progressBar->SetSizeDelta({std::max(EmptyBarWidth, progress * FullBarWidth), _progressBar->SizeDelta().y});
}

void AssetsLoaderPanelController::SetTextProgress(float progress, float totalMegabytes)
{
    // The product is 0 before the first bytes arrive and also for a pack with nothing to fetch.
    // Once shown, the layout stays active, so the start of a next pack reads as 0 megabytes.
    if (totalMegabytes * progress != 0) {
        _progressText->SetText("");
        _layout->SetActive(true);
    }
    _downloadText->SetText(FormatMegabytes(totalMegabytes * progress));
    _fullSizeText->SetText(FormatMegabytes(totalMegabytes));
}

void AssetsLoaderPanelController::CloseWindow(std::string_view action)
{
    Statistics().SendActionsEvent(StatisticName, action);
    Views().Hide(Window::AssetsLoader);
}

} // namespace game
