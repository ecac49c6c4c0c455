// Cuts the pictures of the rotate puzzle into square pieces, and writes the template that lays them out, so that no
// piece is placed by hand.
#include "pipeline/base/json.h"
#include "pipeline/steps.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace pipeline {
namespace {

constexpr const char* Recipes = "minigames/rotate.json";
constexpr const char* Group = "gui";
constexpr const char* Atlas = "rotate";
/// The side of the whole puzzle on the 1920x1080 layout.
constexpr int PuzzleSide = 720;
/// Within this many degrees of upright, a piece is in place.
constexpr int DegreesToComplete = 12;

// One puzzle of the list: a square of columns by columns pieces, numbered from 0 along the rows
// from the top left.
struct Recipe {
    std::string picture;
    int columns = 0;
    unsigned seed = 0;
    int anchor = 0;
};

Recipe ReadRecipe(const nlohmann::json& entry)
{
    Recipe recipe{.picture = entry.at("picture").get<std::string>(),
                  .columns = entry.at("columns").get<int>(),
                  .seed = entry.at("seed").get<unsigned>(),
                  .anchor = entry.at("anchor").get<int>()};
    // The side of a piece is a whole number of pixels, so the pieces must fill 720 exactly: 4
    // columns give 180, while 7 would leave a strip over. A single column would hold nothing but
    // the anchor, with no piece to turn.
    if (recipe.columns < 2 || PuzzleSide % recipe.columns != 0)
        throw std::runtime_error(
            fmt::format("{}: columns must be 2 or more and divide {}", recipe.picture, PuzzleSide));
    if (recipe.anchor < 0 || recipe.anchor >= recipe.columns * recipe.columns)
        throw std::runtime_error(fmt::format("{}: the anchor is not one of its pieces", recipe.picture));
    return recipe;
}

/// A small generator of its own, so that a seed deals the same turns on every machine.
class Dealer {
public:
    // The arithmetic is unsigned on purpose, as it has to wrap around. Changing any of these
    // constants deals every puzzle anew.
    explicit Dealer(unsigned seed) : _state(seed * 2654435761u + 1) {}

    /// One, two or three quarter turns.
    int QuarterTurns()
    {
        _state = _state * 1664525u + 1013904223u;
        // The upper bits are used because the lowest bits of such a generator repeat after a few
        // steps. The result is never 0, so no piece that is dealt a turn starts upright.
        return 1 + int((_state >> 16) % 3);
    }

private:
    unsigned _state;
};

// Names both the drawing's file and the sprite that the template asks for, so the two cannot drift
// apart.
std::string PieceName(const Recipe& recipe, int index)
{
    return fmt::format("{}_{}", recipe.picture, index);
}

/// One piece: its share of the picture, framed so that the cuts read between pieces.
std::string PieceDrawing(const Recipe& recipe, int index)
{
    const int side = PuzzleSide / recipe.columns;
    // The whole picture is drawn at full size and shifted so that this piece's share lands in
    // view. With 4 columns, piece 5 is in column 1 of row 1, so the picture moves by -180 both
    // ways.
    const int x = index % recipe.columns * side, y = index / recipe.columns * side;
    // The stroke is centred on its rectangle, hence the 1.5 and the 3: for a side of 180 the
    // rectangle runs from 1.5 to 178.5, and its stroke from 0 to 180.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">
  <use href="{1}.svg" x="{2}" y="{3}" width="{4}" height="{4}"/>
  <rect x="1.5" y="1.5" width="{5}" height="{5}" rx="6" fill="none" stroke="#fffdf3" stroke-opacity=".75" stroke-width="3"/>
</svg>
)",
                       side, recipe.picture, -x, -y, PuzzleSide, side - 3);
}

std::string PuzzleTemplate(const Recipe& recipe)
{
    const int side = PuzzleSide / recipe.columns;
    const int count = recipe.columns * recipe.columns;
    Dealer dealer(recipe.seed);
    nlohmann::json pieces = nlohmann::json::array(), children = nlohmann::json::array(),
                   names = nlohmann::json::array();
    for (int index = 0; index < count; ++index) {
        const bool anchor = index == recipe.anchor;
        // The anchor takes no turn from the dealer, so moving it also changes the turns of the
        // pieces between its old place and its new one.
        const int turns = anchor ? 0 : dealer.QuarterTurns();
        const std::string name = fmt::format("Piece{}", index);
        names.push_back(name);
        // Positions are those of the pieces' centres, from the middle of the puzzle with y up.
        // With 4 columns the first centre is at (-270, 270) and that of piece 5 at (-90, 90).
        children.push_back({
            {"name", name},
            {"position",
             {(index % recipe.columns) * side - (PuzzleSide - side) / 2,
              (PuzzleSide - side) / 2 - (index / recipe.columns) * side}},
            {"size", {side, side}},
            {"rotation", turns * 90},
            {"Image", {{"sprite", PieceName(recipe, index)}}},
            {"TutorialPointerHandler", nlohmann::json::object()},
            {"RotateMinigamePiece",
             {{"active", !anchor},
              {"canRotate", !anchor},
              {"maxAngleToComplete", DegreesToComplete},
              {"checkToComplete", !anchor},
              {"needScale", !anchor}}},
        });
    }
    // Covers the whole puzzle and comes after the pieces. It is left out of names, so the
    // controller gets it as a blink part and not as a piece.
    children.push_back({{"name", "Blink"},
                        {"size", {PuzzleSide, PuzzleSide}},
                        {"Image", {{"color", "#fffdf300"}, {"raycast", false}}}});
    const nlohmann::json puzzle = {
        {"size", {PuzzleSide, PuzzleSide}},
        {"RotateController", {{"pieces", names}, {"blinkParts", {"Blink"}}}},
        {"children", children},
    };
    // The first line is a comment, so whatever reads this template has to accept comments in JSON.
    return "// Written by the content build from " + std::string(Recipes) + "; edit that instead.\n" + puzzle.dump(2) +
           "\n";
}

} // namespace

void CutRotatePuzzles(Build& build)
{
    const Path file = build.options.source / Recipes;
    if (!exists(file))
        return;
    // An entry that throws ends the loop: the puzzles before it stay in the build, and those after
    // it are not made.
    build.problems.Attempt(file, [&] {
        const std::string text = ReadFile(file);
        CheckJson(text);
        const nlohmann::json recipes = nlohmann::json::parse(text, nullptr, true, true);
        for (const nlohmann::json& entry : recipes.at("puzzles")) {
            const Recipe recipe = ReadRecipe(entry);
            // The drawings are only queued under this path, not written there. They refer to their
            // picture by a bare file name, so it belongs in this same folder.
            const Path atlas = build.options.source / "art" / Group / Atlas;
            for (int index = 0; index < recipe.columns * recipe.columns; ++index)
                build.drawings.push_back({atlas / (PieceName(recipe, index) + ".svg"), PieceDrawing(recipe, index)});
            const std::string name = recipe.picture + "_puzzle";
            build.AddFile(Group, {"Template", name, Path("templates") / (name + ".json")}, PuzzleTemplate(recipe));
        }
    });
}

} // namespace pipeline
