/*
 * Checks when a ReactiveValue raises OnChange, by recording the value that a listener reads back
 * at each call.
 */
#include "core/reactive_value.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(ReactiveValue, TellsOfAChangeOnceItIsStoredAndOfNoChangeOnlyWhenAsked)
{
    ReactiveValue<bool> flag;
    std::vector<bool> heard;
    flag.OnChange.Connect([&] { heard.push_back(flag.CurrentValue()); });

    // The first false equals the initial value and the second true repeats the first, so two of
    // four settings are heard; Signal then adds the unchanged false.
    for (const bool value : {false, true, true, false})
        flag.SetCurrentValue(value);
    flag.Signal();
    EXPECT_THAT(heard, testing::ElementsAre(true, false, false));
}

} // namespace
} // namespace game
