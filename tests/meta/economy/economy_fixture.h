#pragma once

#include "core/game_controller.h"
#include "core/number_format.h"
#include "engine/assets/localization.h"
#include "engine/ui/label.h"
#include "services/services_fixture.h"

namespace support {

/// The real game, with what it takes to follow coins and lives from the screen to the disk.
class EconomyTest : public ServicesTest {
protected:
    std::string TextOf(std::string_view path) { return driver->Require(path).Require<engine::Label>().Text(); }

    /// Taps the reward window once its items stand in the row, and waits until they have flown off.
    void CollectReward()
    {
        driver->WaitFor("Reward/Row/Item");
        driver->Tap("Reward/Background");
        driver->WaitUntil([] { return !game::Views().IsShowing(game::Window::Reward); });
        driver->Advance(0.8);
    }

    void ExpectCountersShownAndSaved(int coins, int lives)
    {
        const auto saved = driver->SavedState();
        EXPECT_EQ(saved->money.GetValue(), coins);
        EXPECT_EQ(saved->life.Value, lives);
        EXPECT_EQ(TextOf("CurrencyPanel/Value"), game::FormatAmount(coins));
        EXPECT_EQ(TextOf("LivesPanel/Count"), std::to_string(lives));
    }

    /// For a window that puts its texts together as it opens: `show` opens it, and is called in each language.
    void PhotographAfresh(std::string_view name, const std::function<void()>& show)
    {
        for (const char* language : {"Russian", "English"}) {
            engine::Localization::Current().SetLanguage(language);
            show();
            driver->ScreenshotsInThisLanguage(name);
            game::Views().Hide(*game::Views().TopWindow());
            driver->WaitForNoWindow();
        }
    }
};

} // namespace support
