/*
 * Level text is parsed into LevelData, and the tests fix which input is read leniently, which is
 * refused and which is let through unchecked. A refusal is an exception whose message must name
 * both the file and the offending key, so a broken level can be found from the message alone.
 * Packed chip and cell words are also taken apart, and a chip word is put together again.
 */
#include "gamefield/rules/text_board.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace game {
namespace {

using support::LevelText;
using testing::HasSubstr;

// Gives the message of the exception that parsing throws, or an empty string if the level is
// accepted.
std::string RefusalOf(const std::string& text)
{
    try {
        LevelData::Parse(text, "7.json");
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

TEST(LevelData, WordsAreUnpackedBitByBit)
{
    // From the lowest bit: colour 3, type 9 from bit 5, orientation 1 from bit 10, block 2 from
    // bit 12, count 17 from bit 15, add 2 from bit 21, weak 5 from bit 23 and box 7 from bit 27.
    // Bits 20 and 26 are the two flags.
    const ChipWord word = 3 | 9 << 5 | 1 << 10 | 2 << 12 | 17 << 15 | 1 << 20 | 2 << 21 | 5 << 23 | 1 << 26 | 7 << 27;
    const auto chip = GameFieldChipData::FromWord(word);
    EXPECT_EQ(chip.ToString(), "color: 3 | type: BOTTLE | orient: 1 | block: 2 | weak: 5 | box: 7 | count: 17 | "
                               "goal: true | bag: true | add: 2");
    EXPECT_EQ(chip.ToWord(), word);

    // 0xC61 is 3 << 10 for the glass, 1 << 6 for the block, the generator bit 32 and type 1.
    const auto cell = GameFieldCellData::FromWord(0xC61);
    EXPECT_EQ(std::tuple(cell.type, cell.is_generator, cell.blockCounter, cell.glassCounter),
              std::tuple(CELL_TYPE::REGULAR, true, 1, 3));
}

TEST(LevelData, AFileIsReadLeniently)
{
    const auto level = LevelData::Parse(R"({
        "background": "beach", "star1Value": 5, "FIELDWIDTH": 3, "fieldHeight": 2, "movesCount": 20,
        "goals": [{"type": 2, "count": 4}], "colorsWeights": [1, 1, 1], "runes": [], "generatorsData": [],
        "cells": [0, 68, 68, 1], "chips": [1, 2, 256, 9, 4105, 0, 31],
        "exits": [{"index": 3, "types": [11]}, {"index": 3, "types": ["FLOWER"]}],
        "tutorial": {"steps": [{"swipeFrom": 1, "bubblePosition": {"x": 2, "y": 3}}, {"boosterId": 2}]}})",
                                        "7.json");
    // Keys match whatever their case, as movesCount and FIELDWIDTH show. A goal's type may be a
    // number or a name, and of two exits for one cell the later one holds.
    EXPECT_EQ(level->MovesCount(), 20);
    EXPECT_EQ(level->goals.at(0).type, GOAL_TYPE::GLASS);
    EXPECT_EQ(level->GetExitForIndex(3)->types, std::vector{SPEC_TYPE::FLOWER});

    // A hole, a chip and a crab on stones, a blank, a chained blank, and a plain cell past the end of the list.
    std::vector<std::optional<SPEC_TYPE>> types;
    for (int index = 0; index < 6; ++index)
        types.push_back(level->GetStartChip(index) ? std::optional(level->GetStartChip(index)->type) : std::nullopt);
    // On the stones the plain chip 2 is dropped, while the crab, 256 or 8 << 5, stays. A bare
    // blank, 9, gives no chip, but with a chain, 4096 + 9, it does. Word 0 gives a chip of type
    // NONE, which is not the same as no chip.
    EXPECT_THAT(types, testing::ElementsAre(std::nullopt, std::nullopt, SPEC_TYPE::CRAB, std::nullopt, SPEC_TYPE::EMPTY,
                                            SPEC_TYPE::NONE));

    const auto& steps = level->tutorial->steps;
    // The file has two steps; each is followed by a system step that parsing adds.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_TRUE(!steps[0].system && steps[1].system && !steps[2].system && steps[3].system);
    EXPECT_EQ(steps[0].bubblePosition, glm::vec2(2, 3));
    EXPECT_EQ(level->tutorial->GetBoosterTutorial(), GamefieldBoosterType::BOOSTER_2);
}

TEST(LevelData, ALevelThatCannotBePlayedIsRefusedByKey)
{
    const auto trigger = [](const char* keys) {
        // The outer braces are doubled for fmt, and the inner pair takes the keys. Two columns by
        // ten rows make cells 0 to 19, so an index of 20 is the first one outside.
        return fmt::format(R"("fieldHeight": 10, "viewPortTriggersData": [{{{}}}])", keys);
    };
    // The second string must appear in the message, index included. Several values sit just past
    // an edge: 4294967296 is 2^32, one more than a 32-bit word holds, and the seventh colour
    // weight is reported as colorsWeights[6].
    const std::pair<std::string, const char*> cases[] = {
        {R"("runes": null)", "\"runes\""},
        {R"("tutorial": {})", "\"steps\""},
        {R"("fieldWidth": 0)", "fieldWidth"},
        {R"("fieldHeight": 101)", "fieldHeight"},
        {R"("cells": [0, 0])", "cells"},
        {R"("MovesCount": 0)", "MovesCount"},
        {R"("colorsWeights": [0])", "colorsWeights"},
        {R"("colorsWeights": [1, 10001])", "colorsWeights[1]"},
        {R"("colorsWeights": [1, 1, 1, 1, 1, 1, 1])", "colorsWeights[6]"},
        {R"("chips": [4294967296])", "chips[0]"},
        {R"("chips": [1, 7])", "chips[1]"},
        {R"("chips": [448])", "chips[0]"},
        {R"("cells": [7])", "cells[0]"},
        {R"("runes": [11])", "runes[0]"},
        {R"("runes": [0, 2])", "runes[1]"},
        {R"("goals": [{"type": "HELPER"}])", "goals[0].type"},
        {R"("goals": [{"type": "COIN"}])", "goals[0].type"},
        {R"("goals": [{"type": "COLOR", "color": 7}])", "goals[0].color"},
        {R"("lemure_path": [0, 2])", "lemure_path[1]"},
        {R"("generatorsData": [{"index": 0}])", "generatorsData[0].colorsWeights"},
        {R"("generatorsData": [{"generatorEntities": [{"chip": 1048576, "weight": 1}]}])", "[0].colorsWeights"},
        {R"("generatorsData": [{"generatorEntities": [{"chip": 1, "weight": 10001}]}])", "[0].weight"},
        {R"("generatorsData": [{"colorsWeights": [1], "chips": [8]}])", "generatorsData[0].chips[0]"},
        {trigger(R"("index": 20)"), "viewPortTriggersData[0].index"},
        {trigger(R"("index": -1, "triggers": [{"goal_id": 0}])"), "triggers[0].goal_id"},
        {trigger(R"("complexities": [{"cells": [{"index": -1, "value": 1}]}])"), "cells[0].index"},
        {trigger(R"("complexities": [{"chips": [{"index": 1, "value": 8}]}])"), "chips[0].value"},
    };
    // The ? needs a drawn colour and the ^ makes cell 0 a generator, so the colour weights and the
    // generator's data are really needed here and get checked.
    for (const auto& [keys, named] : cases)
        EXPECT_THAT(RefusalOf(LevelText("?^ 1", keys)), testing::AllOf(HasSubstr("7.json"), HasSubstr(named))) << keys;
}

TEST(LevelData, ListsLongerThanAnyFieldCanUseAreRefusedBeforeTheyAreWorkedThrough)
{
    // Builds a JSON array of count copies of one entry.
    const auto many = [](int count, std::string_view entry) {
        return fmt::format("[{}]", fmt::join(std::vector(count, entry), ","));
    };
    const auto trigger = [](std::string_view keys) {
        return fmt::format(R"("fieldHeight": 10, "viewPortTriggersData": [{{"index": 0, {}}}])", keys);
    };
    // A field of 100 by 100 has 10,000 cells, so most lists here are one entry longer than that;
    // the fences have one number more than four for each such cell.
    const std::pair<std::string, const char*> cases[] = {
        {R"("MovesCount": 10000)", "MovesCount"},
        {fmt::format(R"("goals": {})", many(21, R"({"type": "COLOR", "color": 1, "count": 5})")), "goals"},
        {fmt::format(R"("cells": {})", many(10'001, "1")), "cells"},
        {fmt::format(R"("chips": {})", many(10'001, "0")), "chips"},
        {fmt::format(R"("runes": {})", many(10'001, "0")), "runes"},
        {fmt::format(R"("colorsWeights": {})", many(10'001, "1")), "colorsWeights"},
        {fmt::format(R"("lemure_path": {})", many(10'001, "0")), "lemure_path"},
        {fmt::format(R"("start_booster_indexes": {})", many(10'001, "0")), "start_booster_indexes"},
        {fmt::format(R"("zones": [[0], {}])", many(10'001, "0")), "zones[1]"},
        {fmt::format(R"("fences": {})", many(40'001, "0")), "fences"},
        {fmt::format(R"("exits": {})", many(10'001, R"({"index": 0})")), "exits"},
        {fmt::format(R"("generatorsData": {})", many(10'001, R"({"index": 0})")), "generatorsData"},
        {fmt::format(R"("generatorsData": [{{"colorsWeights": [1], "chips": {}}}])", many(10'001, "1")),
         "generatorsData[0].chips"},
        {trigger(fmt::format(R"("complexities": [{{"cells": {}}}])", many(10'001, R"({"index": 0, "value": 1})"))),
         "viewPortTriggersData[0].complexities[0].cells"},
        {fmt::format(R"("tutorial": {{"steps": [{{"highlightedIndexes": {}}}]}})", many(10'001, "0")),
         "tutorial.steps[0].highlightedIndexes"},
    };
    // These texts run to thousands of entries, so a failure prints just their first 80 characters.
    for (const auto& [keys, named] : cases)
        EXPECT_THAT(RefusalOf(LevelText("?^ 1", keys)), testing::AllOf(HasSubstr("7.json"), HasSubstr(named)))
            << keys.substr(0, 80);

    // The largest that is taken.
    EXPECT_EQ(RefusalOf(LevelText("?^ 1", R"("MovesCount": 9999)")), "");
}

TEST(LevelData, WhatTheRulesNeverReadIsNotChecked)
{
    // The board has two cells, both with drawn chips and neither a generator unless the keys say
    // so. Hence a third cell, chip or rune is never reached, a chip word on a hole (cell word 0)
    // does not matter, and generator data for an ordinary cell is ignored. Cell word 34 is the
    // generator bit on type 2, which needs no colours. Building a whole board, not just parsing,
    // shows that play can begin as well.
    for (
        const char* keys : {
            R"("colorsWeights": [])",
            R"("cells": [1, 0, 31], "chips": [1, 31, 31], "runes": [0, 0, 99])",
            R"("generatorsData": [{"index": 0, "chips": [31]}])",
            R"("cells": [34, 1], "generatorsData": [{"index": 0}])",
            R"("cells": [33], "generatorsData": [{"colorsWeights": [1], "generatorEntities": [{"chip": 999, "step": 1}]}])",
            R"("viewPortTriggersData": [{"index": 99, "triggers": [{"goal_id": 5}]}])",
            R"("exits": [{"index": 99}], "zones": [[-1, 99]], "fences": [1, 2, -1, 0, 7])",
        })
        EXPECT_NO_THROW(support::TextBoard("1 2", keys)) << keys;
}

TEST(LevelData, EachAttemptHasItsOwnKey)
{
    const auto level = LevelData::Parse(LevelText("1"), "7.json");
    level->Reset();
    // Copied, because the next Reset replaces the key in place.
    const std::string first = level->levelKey;
    level->Reset();
    EXPECT_NE(level->levelKey, first);
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

} // namespace
} // namespace game
