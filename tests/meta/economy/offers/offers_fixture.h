#pragma once

#include "core/time_utility.h"
#include "engine/time/wall_clock.h"
#include "meta/economy/economy_fixture.h"
#include "services/clock/server_controller.h"

namespace support {

/// The real game with its sales, at most one of its events, and nothing else that pops up.
class OffersTest : public EconomyTest {
protected:
    /// From the next start on, only that event is configured, and the player has won at least `level` levels.
    void Offer(std::string eventId, int level)
    {
        options.prepare = [=] {
            using namespace game;
            std::erase_if(Config().EventsModel.Events, [&](const auto& event) { return event->Id != eventId; });
            Config().DailyBonus.availableLevelCount = 999;
            for (auto& booster : User().boosters)
                booster.alreadyUnlock = true;
            User().SetMaxCompletedMatch3Level(std::max(level, User().MaxCompletedMatch3Level()));
        };
    }

    /// Moves the device's clock and the server's, for this run and the next.
    void PassHours(int hours)
    {
        options.driver.utcMilliseconds += hours * game::MillisecondsPerHour;
        engine::WallClock::Current().Set(options.driver.utcMilliseconds);
        driver->Await(game::Hub().ServerController().CheckServerTime());
        driver->Step(2);
    }

    void SetOnline(bool isOnline)
    {
        isOnline ? Mend() : Break("", sandbox::ServerFault::Unavailable);
        driver->Await(game::Hub().ServerController().CheckServerTime());
    }

    /// As after a level: this is when events and sales start.
    void ComeHome()
    {
        game::Views().Show(game::Scene::NONE);
        game::Views().Show(game::Scene::World);
        driver->Step(2);
    }

    void WinLevel() { game::User().SetMaxCompletedMatch3Level(game::User().MaxCompletedMatch3Level() + 1); }

    void TapInto(std::string_view path, game::Window window)
    {
        driver->TapWhenReady(path);
        driver->WaitForWindow(window);
    }

    void Close(game::Window window)
    {
        driver->WaitForWindow(window);
        driver->Tap(engine::EnumName(window) + "/Close");
        driver->WaitForNoWindow();
    }
};

} // namespace support
