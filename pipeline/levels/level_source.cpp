/*
 * Turns the text of a level into JSON, one line at a time. PackLevel splits the source and hands
 * each line to LevelPacker::Read, which picks a reader by the first word; the readers write
 * straight into the JSON or gather goals, idols, generators and tutorial cells on the side. Finish
 * then joins these with the map. Order matters in the source: the map and its rows come before
 * lines that name or count cells, and a goal comes before the lines that refer to it. Errors are
 * thrown as runtime_error, and PackLevel adds the line number to those from reading a line.
 */
#include "pipeline/levels/level_source.h"

#include "gamefield/rules/model/rune_data.h"
#include "pipeline/base/text.h"
#include "pipeline/levels/level_map.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <sstream>

namespace pipeline {
namespace {

using namespace game;
using Json = nlohmann::json;

/// What each mention in `colors` weighs, against the `weight` of a `drop`.
constexpr int ColorWeight = 10;

// The tutorial's speech bubble, in board units.
constexpr double CellSize = 240;
constexpr double BubbleRise = 430;
/// More than the rise, as the hand hangs under its cell.
constexpr double BubbleDrop = 520;
// Caps the board size that PlaceBubble takes the middle of, so on a larger map the middle is that
// of a 12 by 9 board.
constexpr glm::ivec2 WindowCells{12, 9};

/// Whether a place of the map holds one of a goal's items.
using Holds = bool (*)(const GameFieldCellData&, const GameFieldChipData&);

template <CELL_TYPE Type>
bool HoldsCell(const GameFieldCellData& cell, const GameFieldChipData&)
{
    // A cell of the right type whose blockCounter is 0 is not counted.
    return cell.type == Type && cell.blockCounter > 0;
}

template <SPEC_TYPE Type>
bool HoldsChip(const GameFieldCellData&, const GameFieldChipData& chip)
{
    // For BOX and MIB the type is not enough: just their counted variants add to a goal.
    return chip.type == Type && ((Type != SPEC_TYPE::BOX && Type != SPEC_TYPE::MIB) || chip.IsCountedVariant());
}

bool HoldsGlass(const GameFieldCellData& cell, const GameFieldChipData&)
{
    return cell.glassCounter > 0;
}

// What a goal word of the source becomes in the level file. A null `holds` makes CountAll fail, so
// such a goal needs a number.
struct GoalKind {
    const char* type;
    Holds holds = nullptr; ///< For a goal that may ask for "all".
    int color = 0;
};

// The fruits and shells share the type "COLOR" and differ in the colour number; the other goals
// leave it at 0.
const std::map<std::string, GoalKind> GoalKinds{
    {"pears", {"COLOR", nullptr, 1}},
    {"strawberries", {"COLOR", nullptr, 2}},
    {"grapes", {"COLOR", nullptr, 3}},
    {"bananas", {"COLOR", nullptr, 4}},
    {"shells", {"COLOR", nullptr, 5}},
    {"scallops", {"COLOR", nullptr, 6}},
    {"ducks", {"DUCKS"}},
    {"idols", {"RUNE"}},
    {"specials", {"SPEC_CHIPS"}},
    {"ice", {"GLASS", HoldsGlass}},
    {"sand", {"WALL", HoldsCell<CELL_TYPE::BLOCK>}},
    {"flamingos", {"STATUE", HoldsCell<CELL_TYPE::STATUE>}},
    {"beds", {"FLOWERBED", HoldsCell<CELL_TYPE::FLOWER_BED>}},
    {"flowers", {"FLOWER", HoldsChip<SPEC_TYPE::FLOWER>}},
    {"pearls", {"BOX", HoldsChip<SPEC_TYPE::BOX>}},
    {"lemur", {"LEMURE", HoldsChip<SPEC_TYPE::LEMURE>}},
    {"crabs", {"CRAB", HoldsChip<SPEC_TYPE::CRAB>}},
    {"coconuts", {"BOTTLE", HoldsChip<SPEC_TYPE::BOTTLE>}},
    {"rubies", {"ITEM", HoldsChip<SPEC_TYPE::ITEM>}},
    {"messages", {"MIB", HoldsChip<SPEC_TYPE::MIB>}},
};

const std::map<std::string, int> Boosters{{"hammer", 1}, {"boomerang", 2}, {"swap", 3}};
// Also the list of what "point" accepts, since Look throws for a target that has no bubble
// position here.
const std::map<std::string, glm::ivec2> PanelBubbles{{"movesCounter", {1400, 0}}, {"goalsPanel", {1400, -250}}};
constexpr glm::ivec2 BoosterBubble{-1500, -600};

// Returns a reference into the table, so the table has to outlive its use. For an unknown word,
// the error lists the known ones.
template <class Value>
const Value& Look(const std::map<std::string, Value>& table, const std::string& word)
{
    if (const auto found = table.find(word); found != table.end())
        return found->second;
    std::string known;
    for (const auto& [name, value] : table)
        known += " " + name;
    throw std::runtime_error(fmt::format("\"{}\" is none of:{}", word, known));
}

int ParseCount(const std::string& word)
{
    int count = 0;
    const char* const end = word.data() + word.size();
    // On overflow, or without digits, from_chars leaves count at 0, which the second test rejects.
    // "12x" fails the first test, because reading stops at the x.
    if (std::from_chars(word.data(), end, count).ptr != end || count < 1)
        throw std::runtime_error(fmt::format("\"{}\" is not a positive number", word));
    return count;
}

/// The words of one line, taken from the left.
class Line {
public:
    explicit Line(std::string_view text) : _words(Split(text)) {}

    bool IsOver() const { return _next == _words.size(); }
    // The reference stays good for as long as the line lives, since the words don't change after
    // construction. back() needs at least one word, which Read ensures by returning early on an
    // empty line.
    const std::string& Take()
    {
        if (IsOver())
            throw std::runtime_error(fmt::format("something is missing after \"{}\"", _words.back()));
        return _words[_next++];
    }
    bool TakeIf(std::string_view word)
    {
        const bool isNext = !IsOver() && _words[_next] == word;
        _next += isNext;
        return isNext;
    }
    /// The words up to `end`, or all that are left.
    std::vector<std::string> TakeUntil(std::string_view end = {})
    {
        std::vector<std::string> words;
        // The end word itself is left in the line, so that a later TakeIf can still find it.
        while (!IsOver() && _words[_next] != end)
            words.push_back(Take());
        return words;
    }

private:
    std::vector<std::string> _words;
    std::size_t _next = 0;
};

/// Gathers a level file from the lines of its source.
class LevelPacker {
public:
    void Read(Line line);
    Json Finish();

private:
    void ReadMap(Line& line) { _map.SetColumns(line.TakeUntil()); }
    void ReadMoves(Line& line) { _level["MovesCount"] = ParseCount(line.Take()); }
    void ReadHard(Line&) { _level["isHard"] = true; }
    void ReadBackground(Line& line) { _level["background"] = line.Take(); }
    void ReadColors(Line& line);
    void ReadGoal(Line& line);
    void ReadIdols(Line& line);
    void ReadPath(Line& line);
    void ReadQueue(Line& line);
    void ReadDrop(Line& line);
    void ReadScroll(Line& line);
    void ReadFollow(Line& line);
    void ReadSwap(Line& line);
    void ReadTap(Line& line);
    void ReadUse(Line& line);
    void ReadArm(Line& line);
    void ReadPoint(Line& line);

    int CountAll(const GoalKind& kind) const;
    int FindGoal(const std::string& name) const;
    std::vector<int> GeneratorsIn(const std::string& block) const;
    void AddBoardStep(Json step, std::vector<int> cells, Line& line);
    void AddStep(Json step, glm::ivec2 bubble, Line& line);
    glm::ivec2 PlaceBubble(const std::vector<int>& cells) const;
    void PackPlaces();

    LevelMap _map;
    // Both lists start out as empty arrays, so that their keys are in the file even when nothing
    // is added.
    Json _level{{"exits", Json::array()}, {"generatorsData", Json::array()}};
    // In the order of the "goal" lines, so a name's position is also its index in the level's
    // goals.
    std::vector<std::string> _goalNames;
    // Keyed by the top left cell of each idol.
    std::map<int, RUNE_TYPE> _runes;
    // Keyed by cell index, and holding just the generators that a "queue" or "drop" line has
    // named.
    std::map<int, Json> _generators;
    // Cells that the tutorial uses or shows, to which PackPlaces adds those with coloured chips.
    // Finish writes them as start_booster_indexes.
    std::set<int> _scripted;
};

void LevelPacker::Read(Line line)
{
    static const std::map<std::string, void (LevelPacker::*)(Line&)> Readers{
        {"map", &LevelPacker::ReadMap},       {"moves", &LevelPacker::ReadMoves},
        {"hard", &LevelPacker::ReadHard},     {"background", &LevelPacker::ReadBackground},
        {"colors", &LevelPacker::ReadColors}, {"goal", &LevelPacker::ReadGoal},
        {"idols", &LevelPacker::ReadIdols},   {"path", &LevelPacker::ReadPath},
        {"queue", &LevelPacker::ReadQueue},   {"drop", &LevelPacker::ReadDrop},
        {"scroll", &LevelPacker::ReadScroll}, {"follow", &LevelPacker::ReadFollow},
        {"swap", &LevelPacker::ReadSwap},     {"tap", &LevelPacker::ReadTap},
        {"use", &LevelPacker::ReadUse},       {"arm", &LevelPacker::ReadArm},
        {"point", &LevelPacker::ReadPoint},
    };
    if (line.IsOver())
        return;
    const std::string& first = line.Take();
    if (first.starts_with('#'))
        return;

    // A line that starts with a digit is a row of the map, so a keyword can't start with one.
    if (std::isdigit(static_cast<unsigned char>(first.front())))
        _map.AddRow(ParseCount(first), line.TakeUntil());
    else
        (this->*Look(Readers, first))(line);
    // Readers take just the words they know, and this catches the rest, such as a word after
    // "hard".
    if (!line.IsOver())
        throw std::runtime_error(fmt::format("\"{}\" is one word too many", line.Take()));
}

void LevelPacker::ReadColors(Line& line)
{
    std::vector<int> weights(ColorCount);
    // The body runs before the test, so a line without any colour fails in Take. Repeating a
    // colour raises its weight: "colors 1 1 3" gives 20 for colour 1, 10 for colour 3 and 0 for
    // the others.
    do {
        const int color = ParseCount(line.Take());
        if (!IsChipColor(color))
            throw std::runtime_error(fmt::format("{} is no chip colour", color));
        weights[color - 1] += ColorWeight;
    } while (!line.IsOver());
    _level["colorsWeights"] = weights;
}

void LevelPacker::ReadGoal(Line& line)
{
    // The name is stored in the same call that adds the goal, which keeps _goalNames and the goals
    // in step for FindGoal.
    const GoalKind& kind = Look(GoalKinds, _goalNames.emplace_back(line.Take()));
    const int count = line.TakeIf("all") ? CountAll(kind) : ParseCount(line.Take());
    _level["goals"].push_back({{"type", kind.type}, {"count", count}, {"color", kind.color}});
}

int LevelPacker::CountAll(const GoalKind& kind) const
{
    // Counts places and not their layers, so a cell with two layers adds 1. A kind without `holds`
    // counts 0 and ends in the error below.
    const auto count = std::ranges::count_if(_map.Places(), [&](const Place& place) {
        return kind.holds &&
               kind.holds(GameFieldCellData::FromWord(place.cell), GameFieldChipData::FromWord(place.chip));
    });
    if (count == 0)
        throw std::runtime_error("the map above has none of these to count");
    return static_cast<int>(count);
}

void LevelPacker::ReadIdols(Line& line)
{
    for (const std::string& block : line.TakeUntil()) {
        // The smallest index is the top left cell and the largest the bottom right one, whichever
        // corners the block names. On a map 5 wide, "d3:b2" gives 6 and 13, at (1, 1) and (3, 2),
        // so the size is 3 by 2.
        const auto [first, last] = std::ranges::minmax(_map.IndexesOf(block));
        const glm::ivec2 size = _map.PositionOf(last) - _map.PositionOf(first) + 1;
        // Tries the types downwards from rune_6x3 until one has exactly this size. A type that
        // comes after rune_6x3 in the enumeration would not be found.
        auto type = RUNE_TYPE::rune_6x3;
        while (type != RUNE_TYPE::none && GameFieldRuneData::GetSize(type) != size)
            type = static_cast<RUNE_TYPE>(static_cast<int>(type) - 1);
        if (type == RUNE_TYPE::none)
            throw std::runtime_error(fmt::format("no idol is {} by {} cells", size.x, size.y));
        _runes[first] = type;
    }
}

void LevelPacker::ReadPath(Line& line)
{
    std::string corner = line.Take();
    std::vector<int> path{_map.IndexOf(corner)};
    for (const std::string& next : line.TakeUntil()) {
        // path.back() is the cell of `corner`, so this compares the two ends of the next leg. A
        // leg that is neither level nor upright would make IndexesOf return a whole block.
        const glm::ivec2 way = _map.PositionOf(_map.IndexOf(next)) - _map.PositionOf(path.back());
        if (way.x != 0 && way.y != 0)
            throw std::runtime_error(fmt::format("{} and {} are not in one row or column", corner, next));
        const std::vector<int> leg = _map.IndexesOf(corner + ":" + next);
        // The first cell of a leg is already the last one of the path, so it is skipped. On a map
        // 5 wide, "a1 c1 c3" gives 0, 1, 2, 7, 12.
        path.insert(path.end(), leg.begin() + 1, leg.end());
        corner = next;
    }
    _level["lemure_path"] = path;
}

std::vector<int> LevelPacker::GeneratorsIn(const std::string& block) const
{
    const std::vector<int> cells = _map.IndexesOf(block);
    // Worked out from the rows read so far: a row further down with a ^ would change which cells
    // are generators, so the map has to be complete by now.
    std::vector<int> generators = _map.Generators();
    std::erase_if(generators, [&](int index) { return std::ranges::count(cells, index) == 0; });
    if (generators.empty())
        throw std::runtime_error(fmt::format("there is no generator in {}", block));
    return generators;
}

void LevelPacker::ReadQueue(Line& line)
{
    const std::vector<int> generators = GeneratorsIn(line.Take());
    for (const std::string& word : line.TakeUntil()) {
        // Each generator in the block gets the whole queue, and a second "queue" line for it adds
        // to the end.
        for (const int index : generators)
            _generators[index]["chips"].push_back(Place::Parse(word).chip);
    }
}

void LevelPacker::ReadDrop(Line& line)
{
    const std::vector<int> generators = GeneratorsIn(line.Take());
    Json entity{{"chip", Place::Parse(line.Take()).chip}};
    // The rules are tried once each in this order, so "max 3 weight 20" leaves "weight" in the
    // line and Read rejects it.
    for (const char* rule : {"weight", "max", "step"}) {
        if (line.TakeIf(rule))
            entity[rule] = ParseCount(line.Take());
    }
    if (!entity.contains("weight") && !entity.contains("max"))
        throw std::runtime_error("a drop needs a weight or a max");
    for (const int index : generators)
        _generators[index]["generatorEntities"].push_back(entity);
}

int LevelPacker::FindGoal(const std::string& name) const
{
    const auto found = std::ranges::find(_goalNames, name);
    if (found == _goalNames.end())
        throw std::runtime_error(fmt::format("there is no goal \"{}\" above", name));
    // Goals are numbered from 0, and for a name given twice this is the first one.
    return static_cast<int>(found - _goalNames.begin());
}

void LevelPacker::ReadScroll(Line& line)
{
    Json trigger{{"index", _map.IndexOf(line.Take())}};
    // Takes pairs of a goal and a number, at least one, and puts them all into a single trigger.
    do {
        const int goal = FindGoal(line.Take());
        trigger["triggers"].push_back({{"goal_id", goal}, {"goal_value", ParseCount(line.Take())}});
    } while (!line.IsOver());
    _level["viewPortTriggersData"].push_back(trigger);
}

void LevelPacker::ReadFollow(Line& line)
{
    const Json goal{{"goal_id", FindGoal(line.Take())}};
    // There is no cell here, so the index is -1, and the goal has no goal_value, unlike in
    // ReadScroll. Json::array keeps the single goal in a list.
    _level["viewPortTriggersData"].push_back({{"index", -1}, {"triggers", Json::array({goal})}});
}

void LevelPacker::ReadSwap(Line& line)
{
    const int from = _map.IndexOf(line.Take());
    const int to = _map.IndexOf(line.Take());
    AddBoardStep({{"swipeFrom", from}, {"swipeTo", to}, {"anyDirection", true}}, {from, to}, line);
}

void LevelPacker::ReadTap(Line& line)
{
    const int index = _map.IndexOf(line.Take());
    // A tap is written as a swipe that ends on the cell where it starts.
    AddBoardStep({{"swipeFrom", index}, {"swipeTo", index}}, {index}, line);
}

void LevelPacker::ReadUse(Line& line)
{
    const std::vector<int> cells = _map.IndexesOf(line.Take());
    AddBoardStep({{"boosterIndexes", cells}}, cells, line);
}

void LevelPacker::ReadArm(Line& line)
{
    // A booster is not on the board, so the bubble has a fixed place and no cells are highlighted.
    AddStep({{"boosterId", Look(Boosters, line.Take())}}, BoosterBubble, line);
}

void LevelPacker::ReadPoint(Line& line)
{
    const std::string& target = line.Take();
    AddStep({{"helper", true}, {"target", target}}, Look(PanelBubbles, target), line);
}

/// `cells` are those of the gesture. They come first, since the bubble is placed from the first one.
void LevelPacker::AddBoardStep(Json step, std::vector<int> cells, Line& line)
{
    if (line.TakeIf("show")) {
        for (const std::string& block : line.TakeUntil("say"))
            std::ranges::copy_if(_map.IndexesOf(block), std::back_inserter(cells), [&](int index) {
                // `cells` grows while the blocks are copied, so this also drops cells that an
                // earlier block has added. Places without a cell are left out too.
                return _map.Places()[index].cell != 0 && std::ranges::count(cells, index) == 0;
            });
    }
    _scripted.insert(cells.begin(), cells.end());
    step["highlightedIndexes"] = cells;
    AddStep(std::move(step), PlaceBubble(cells), line);
}

void LevelPacker::AddStep(Json step, glm::ivec2 bubble, Line& line)
{
    // A step without "say" has no bubble at all. With it, two words must follow: the personage and
    // then the text's id.
    if (line.TakeIf("say")) {
        step["personage"] = line.Take();
        step["bubbleLocaleId"] = line.Take();
        step["bubblePosition"] = {{"x", bubble.x}, {"y", bubble.y}};
    }
    _level["tutorial"]["steps"].push_back(std::move(step));
}

/// Midway across the board, and above or below the cells, where there is more room.
glm::ivec2 LevelPacker::PlaceBubble(const std::vector<int>& cells) const
{
    // Positions are those of cell centres, so a board of 9 cells has its middle at (9 - 1) * 120 =
    // 960.
    const glm::dvec2 middle = glm::dvec2(std::min(_map.Width(), WindowCells.x) - 1, //
                                         std::min(_map.Height(), WindowCells.y) - 1) *
                              (CellSize / 2);
    const glm::dvec2 origin = glm::dvec2(_map.PositionOf(cells.front())) * CellSize;
    const auto [first, last] = std::ranges::minmax(cells);
    const double above = _map.PositionOf(first).y * CellSize - BubbleRise;
    const double below = _map.PositionOf(last).y * CellSize + BubbleDrop;
    // The bubble is placed relative to the first cell, with y growing upwards, and goes to
    // whichever side ends up nearer the middle. On a 9 by 9 map, c2 alone is at (480, 240): above
    // would be -190 and below 760, which is nearer to 960, so the result is (480, -520).
    return {middle.x - origin.x, origin.y - (middle.y - above <= below - middle.y ? above : below)};
}

void LevelPacker::PackPlaces()
{
    const std::vector<int> generators = _map.Generators();
    for (int index = 0; index < std::ssize(_map.Places()); ++index) {
        const Place& place = _map.Places()[index];
        GameFieldCellData cell = _map.CellAt(index);
        // Set anew from the map's answer, as on a map without ^ the top cells become generators
        // though their words don't say so.
        cell.is_generator = std::ranges::count(generators, index) > 0;
        _level["cells"].push_back(cell.ToWord());
        _level["chips"].push_back(place.chip);
        // Just the top left cell of an idol carries its type; the other cells under it get none.
        _level["runes"].push_back(_runes.contains(index) ? _runes.at(index) : RUNE_TYPE::none);

        // A basket that is also marked as an exit is listed once, as "FLOWER".
        if (cell.type == CELL_TYPE::LEMURE_BASKET || place.isExit)
            _level["exits"].push_back({{"index", index}, {"types", {place.isExit ? "FLOWER" : "LEMURE"}}});
        // A chip whose colour is given may decide what falls where during the tutorial.
        if (_level.contains("tutorial") && IsChipColor(GameFieldChipData::FromWord(place.chip).color))
            _scripted.insert(index);
    }
}

Json LevelPacker::Finish()
{
    // A "map" line without rows has height 0 and so counts as missing.
    const std::pair<const char*, bool> needs[] = {{"map", _map.Height() > 0},
                                                  {"moves", _level.contains("MovesCount")},
                                                  {"colors", _level.contains("colorsWeights")},
                                                  {"goal", _level.contains("goals")}};
    for (const auto& [name, isGiven] : needs) {
        if (!isGiven)
            throw std::runtime_error(fmt::format("the line \"{}\" is missing", name));
    }

    // Has to come before start_booster_indexes is written, since it still adds to _scripted. It
    // appends to the cell lists, so Finish can run just once for a packer.
    PackPlaces();
    _level["fieldWidth"] = _map.Width();
    _level["fieldHeight"] = _map.Height();
    _level["fences"] = _map.Fences();
    _level["zones"] = _map.Zones();
    _level["start_booster_indexes"] = _scripted;
    for (auto& [index, generator] : _generators) {
        generator["index"] = index;
        // Each listed generator gets its own copy of the level's weights, which is why the
        // "colors" line may come after "queue" and "drop".
        generator["colorsWeights"] = _level["colorsWeights"];
        _level["generatorsData"].push_back(generator);
    }
    return _level;
}

} // namespace

std::string PackLevel(std::string_view source)
{
    LevelPacker packer;
    std::istringstream lines{std::string(source)};
    int number = 0;
    for (std::string text; std::getline(lines, text);) {
        // Blank lines and comments count too, so the number matches the one in an editor.
        ++number;
        try {
            packer.Read(Line(text));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
    return packer.Finish().dump() + "\n";
}

} // namespace pipeline
