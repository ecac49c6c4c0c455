/*
 * Packs a small level written as text and compares parts of the JSON that comes out, then checks
 * that faulty lines are refused. Both tests share one map and append their own lines to it, so the
 * map stays valid up to the point where a test goes on. Cells are numbered row by row from a1,
 * which makes a2 cell 4 in this map of four columns.
 */
#include "pipeline/levels/level_source.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace pipeline {
namespace {

constexpr const char* Map = R"(# Two beds that touch, and one that does not.
map a    b    c    d
1   _    2*   ?|   L
2   D++  ?~   ?~-  ?
3   D+++ f>   D++  U
moves 12
colors 1 2 2
)";

TEST(LevelSource, PacksTheMapAndWhatItImplies)
{
    // The path names corners only and the cells between are filled in: d1 c1 c3 d3 becomes 3, 2,
    // 6, 10, 11, with c2 as the 6.
    const auto level = nlohmann::json::parse(PackLevel(std::string(Map) + R"(
        goal bananas 9
        goal beds all
        idols b2:c2
        path d1 c1 c3 d3
        queue a1:b2 3 ?
        drop b1 f max 2 step 3
        scroll a2 beds 2
        swap c1 c2 show a1:a2 say crab Hello)"));

    // Weights grow by 10 for each mention, so "colors 1 2 2" gives 10 and 20. The three D cells
    // make two zones, as a2 touches a3 and c3 stands alone.
    const std::pair<const char*, const char*> expected[] = {
        {"/cells", "[0,33,33,33,166,1025,1025,1,198,1,134,3]"},
        {"/chips", "[0,1048578,0,224,0,0,0,0,0,160,0,0]"},
        {"/runes", "[0,0,0,0,0,2,0,0,0,0,0,0]"},
        {"/colorsWeights", "[10,20,0,0,0,0]"},
        {"/goals", R"([{"color":4,"count":9,"type":"COLOR"},{"color":0,"count":3,"type":"FLOWERBED"}])"},
        {"/zones", "[[4,8],[10]]"},
        {"/fences", "[2,3,6,10]"},
        {"/exits", R"([{"index":9,"types":["FLOWER"]},{"index":11,"types":["LEMURE"]}])"},
        {"/lemure_path", "[3,2,6,10,11]"},
        {"/generatorsData/0/generatorEntities", R"([{"chip":160,"max":2,"step":3}])"},
        {"/generatorsData/1", R"({"chips":[3,0],"colorsWeights":[10,20,0,0,0,0],"index":4})"},
        {"/viewPortTriggersData", R"([{"index":4,"triggers":[{"goal_id":1,"goal_value":2}]}])"},
        {"/tutorial/steps/0/highlightedIndexes", "[2,6,4]"},
        {"/start_booster_indexes", "[1,2,4,6]"},
    };
    for (const auto& [path, value] : expected)
        EXPECT_EQ(level.at(nlohmann::json::json_pointer(path)).dump(), value) << path;
}

TEST(LevelSource, AMistakeIsRefusedWithItsLine)
{
    // The map takes up seven lines, so an appended line is the eighth. The empty one adds nothing,
    // and what is then refused is the lack of a goal, which has no line to name.
    const std::pair<const char*, const char*> mistakes[] = {
        {"4 ? ? ?", "line 8: the row has 3 cells"},          {"4 ? ? ? z", "line 8: 'z'"},
        {"mvoes 3", "line 8: \"mvoes\" is none of"},         {"moves 3x", "line 8: \"3x\" is not"},
        {"moves 3 4", "line 8: \"4\" is one word too many"}, {"swap a1", "line 8: something is missing"},
        {"tap e1", "line 8: e1 is not on the map"},          {"goal crabs all", "line 8: the map above has none"},
        {"idols a1:b2", "line 8: no idol is 2 by 2"},        {"path d1 c2", "line 8: d1 and c2"},
        {"queue b2 1", "line 8: there is no generator"},     {"", "\"goal\" is missing"},
    };
    for (const auto& [line, reason] : mistakes) {
        EXPECT_THAT([&] { PackLevel(std::string(Map) + line); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
    }
}

} // namespace
} // namespace pipeline
