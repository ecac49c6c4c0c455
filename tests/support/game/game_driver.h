#pragma once

#include "core/core_application.h"
#include "gui/view_manager.h"
#include "sandbox/sandbox.h"
#include "support/engine/engine_driver.h"
#include "tools/design_tool_pipe.h"

#include <functional>

namespace support {

struct GameOptions {
    DriverOptions driver;
    sandbox::SandboxOptions sandbox;

    /// A test build, with the cheat window.
    bool testBuild = false;

    /// Otherwise the policy has been accepted and the intro seen.
    bool firstRun = false;

    /// Otherwise, unless it is the first run, the player has finished the tutorials that would cover the interface.
    /// Those of levels are not affected.
    bool tutorials = false;

    /// Otherwise, unless it is the first run, a player without quests has the first one active, as if its start
    /// scenario and its notice had been seen, so that no scenario covers the home screen.
    bool story = false;

    /// Runs once the common configuration and the player's state are read, before any controller has looked at them:
    /// the place to change `Config()` and `User()`.
    std::function<void()> prepare;
};

/// For `prepare`. The sales are read again after it, so they cannot be taken out of the configuration there.
void FinishAllSales();

/// Runs the real game, from its logo on, against the local server. Its end is a quit; a second driver on the same data
/// folder is the game started again.
class GameDriver : public EngineDriver {
public:
    /// No frame has passed yet when this returns.
    explicit GameDriver(GameOptions options = {});
    ~GameDriver() override;

    sandbox::Sandbox& Sandbox() { return _sandbox; }
    game::CoreApplication& Application() { return _application; }

    /// Steps until that scene shows and the loader is gone.
    void WaitForScene(game::Scene scene, Where where = Where::current());
    void StartToHome(Where where = Where::current()) { WaitForScene(game::Scene::World, where); }

    /// Steps until `window` is the top one, and has had time to come to rest.
    void WaitForWindow(game::Window window, Where where = Where::current());
    void WaitForNoWindow(Where where = Where::current());

    /// Asks for a window as the game would, and waits for it.
    template <class... Argument>
    void Open(game::Window window, Argument... argument)
    {
        game::Views().Show(window, std::move(argument)...);
        WaitForWindow(window);
    }

    /// Saves build/screens/NAME.en.png and NAME.ru.png. Only labels that are bound to a term, or composed, follow the
    /// language.
    void Screenshots(std::string_view name);
    /// `Screenshots` on a 16:9, a 4:3 and a 21:9 screen: NAME.en.png, NAME.4x3.en.png, NAME.21x9.ru.png and so on.
    void ScreenshotsInEveryShape(std::string_view name);
    /// For a screen whose texts are put together as it opens, and so must be opened anew in each language: the three
    /// shapes in the current language, named as by `ScreenshotsInEveryShape`.
    void ScreenshotsInThisLanguage(std::string_view name);

    /// The player's state as it is on disk, once the saves that are under way have ended.
    std::unique_ptr<game::UserData> SavedState();

    /// Makes the end of the driver that of a killed process: nothing more is saved.
    void EndWithoutQuitting() { _quits = false; }

private:
    sandbox::Sandbox _sandbox;
    game::DesignToolPipe _link;
    game::CoreApplication _application;
    bool _quits = true;
};

} // namespace support
