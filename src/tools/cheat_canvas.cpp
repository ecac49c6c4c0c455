/*
 * Marks the build as a test build when the cheat canvas is created, and runs the button that opens
 * the cheat window and saves screenshots. The next picture's number is worked out once, when the
 * button is created, and then counted in memory, so pictures put into the folder later are not
 * noticed.
 */
#include "tools/cheat_canvas.h"

#include "core/core_application.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/storage/data_folders.h"
#include "engine/ui/controls/button.h"

namespace game {
namespace {

/// The highest number that names a picture in the folder; 0 when there is none.
int HighestScreenshot(const std::filesystem::path& folder)
{
    // Names that are not numbers count as 0. The error code keeps a folder that does not exist yet
    // from throwing: the loop then has nothing to visit.
    int highest = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".png")
            highest = std::max(highest, engine::ParseNumber<int>(entry.path().stem().string()).value_or(0));
    return highest;
}

} // namespace

REGISTER_COMPONENT(CheatCanvasController);
REGISTER_COMPONENT(CheatButton);

void CheatCanvasController::Describe(Fields<CheatCanvasController>& fields)
{
    fields.Required("playTestVersionTextField", &CheatCanvasController::_playTestVersionTextField);
}

void CheatCanvasController::OnCreated()
{
    CoreApplication::SetTestBuild();
    _playTestVersionTextField->SetActive(CoreApplication::IsPlayTestBuild());
}

std::filesystem::path CheatButton::ScreenshotFolder()
{
    return engine::DataFolders::Current().Root() / "screenshots";
}

void CheatButton::OnCreated()
{
    GetNode().Require<Button>().Clicked.Connect(this, &CheatButton::CheatOn);
    // With 3.png and 7.png in the folder the next picture is 8.png; gaps are not filled.
    _screenCount = HighestScreenshot(ScreenshotFolder()) + 1;
}

void CheatButton::CheatOn()
{
    if (!_cheatWindow)
        _cheatWindow = engine::Instantiate("CheatWindow", *GetNode().Parent());
    _cheatWindow->SetActive(true);
}

void CheatButton::Update()
{
    const engine::Input& input = engine::Input::Current();
    if (input.IsHeld(engine::Key::Control) && input.IsHeld(engine::Key::W))
        engine::Guarded("saving a screenshot", [this] { SaveScreenshot(); });
}

void CheatButton::SaveScreenshot()
{
    std::filesystem::create_directories(ScreenshotFolder());
    const std::filesystem::path file = ScreenshotFolder() / fmt::format("{}.png", _screenCount);
    engine::RenderSystem::Current().CaptureFrame().SavePng(file);
    Log::Info("Saved the screenshot {}", file.string());
    // Counted only after the picture is saved, so a save that throws leaves its number to the next
    // try.
    ++_screenCount;
}

} // namespace game
