// Cuts the jigsaw paintings into pieces with knobs, and writes the template of each puzzle: the pieces in their
// solved places, the outline of each, and the neighbours each must join with their solved offsets. Nothing in a
// puzzle is placed by hand.
#include "pipeline/base/files.h"
#include "pipeline/base/json.h"
#include "pipeline/steps.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>
#include <regex>

namespace pipeline {
namespace {

constexpr const char* Recipes = "minigames/jigsaw.json";
constexpr const char* Group = "gui";
constexpr const char* Paintings = "art/gui/jigsaw";
/// How far a knob reaches beyond its edge, as a share of the shorter side of a piece.
constexpr double KnobReach = 0.3;
/// Points along each quarter of a knob's bulb.
constexpr int ArcSteps = 6;
/// The frame of where the picture goes: a dark border this wide round a faint copy of the painting.
constexpr double FrameBorder = 10;
constexpr const char* FrameColor = "#2b150840";
constexpr const char* GhostColor = "#ffffff30";

struct Point {
    double x = 0, y = 0;
};

struct Recipe {
    std::string picture;
    int columns = 0;
    int rows = 0;
    unsigned seed = 0;
    nlohmann::json tutorial;
    double width = 0, height = 0;
};

/// A small generator of its own, so that a seed cuts the same pieces on every machine.
class Dealer {
public:
    explicit Dealer(unsigned seed) : _state(seed * 2654435761u + 1) {}

    /// From 0 to 1.
    double Share()
    {
        _state = _state * 1664525u + 1013904223u;
        return double(_state >> 8) / double(1u << 24);
    }

    double Between(double low, double high) { return low + (high - low) * Share(); }
    int Side() { return Share() < 0.5 ? -1 : 1; }

private:
    unsigned _state;
};

/// The shape of one inner edge: which side its knob bulges to, and where along the edge and how big it is.
struct Knob {
    int side = 1;
    double centre = 0.5;
    double scale = 1;
};

double SvgLength(const std::string& svg, const char* attribute, const std::string& picture)
{
    const std::regex pattern(fmt::format(R"re(<svg[^>]*\s{}="([0-9.]+)")re", attribute));
    std::smatch found;
    if (!std::regex_search(svg, found, pattern))
        throw std::runtime_error(fmt::format("{}.svg gives no {}", picture, attribute));
    return std::stod(found[1]);
}

Recipe ReadRecipe(const nlohmann::json& entry, const Path& content)
{
    Recipe recipe{.picture = entry.at("picture").get<std::string>(),
                  .columns = entry.at("columns").get<int>(),
                  .rows = entry.at("rows").get<int>(),
                  .seed = entry.at("seed").get<unsigned>(),
                  .tutorial = entry.value("tutorial", nlohmann::json())};
    if (recipe.columns < 2 || recipe.rows < 1)
        throw std::runtime_error(fmt::format("{}: a puzzle needs two columns and one row at least", recipe.picture));
    const std::string svg = ReadFile(content / Paintings / (recipe.picture + ".svg"));
    recipe.width = SvgLength(svg, "width", recipe.picture);
    recipe.height = SvgLength(svg, "height", recipe.picture);
    return recipe;
}

/// The points of an edge from `from` to `to`, not counting `to`. Its knob bulges to the left of the way along it
/// when `knob.side` is 1, to the right when -1; an outer edge (no knob) is straight. The piece on the other side walks
/// the edge the other way with the side flipped, and so meets the same points.
void AddEdge(std::vector<Point>& points, Point from, Point to, const Knob* knob, double reach)
{
    points.push_back(from);
    if (!knob)
        return;
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const Point along{(to.x - from.x) / length, (to.y - from.y) / length};
    const Point up{-along.y * knob->side, along.x * knob->side};
    // u runs along the edge and v rises into the knob, both in pixels.
    const auto place = [&](double u, double v) {
        points.push_back({from.x + along.x * u + up.x * v, from.y + along.y * u + up.y * v});
    };
    const double c = knob->centre * length, size = knob->scale * reach;
    const double neck = 0.2 * size, bulb = 0.36 * size, fillet = 0.12 * size, middle = size - bulb;
    const double waist = middle - std::sqrt(bulb * bulb - neck * neck);
    constexpr double Pi = std::numbers::pi;
    for (int step = 0; step <= ArcSteps; ++step) {
        const double t = Pi / 2 * step / ArcSteps;
        place(c - neck - fillet + fillet * std::sin(t), fillet - fillet * std::cos(t));
    }
    // Round the bulb over its top, from where the neck meets it on the left to where it meets it on the right.
    const double first = std::atan2(waist - middle, -neck) + 2 * Pi, last = std::atan2(waist - middle, neck);
    const int steps = ArcSteps * 5;
    for (int step = 0; step <= steps; ++step) {
        const double angle = first + (last - first) * step / steps;
        place(c + bulb * std::cos(angle), middle + bulb * std::sin(angle));
    }
    for (int step = 0; step < ArcSteps; ++step) {
        const double t = Pi / 2 * step / ArcSteps;
        place(c + neck + fillet - fillet * std::cos(t), fillet - fillet * std::sin(t));
    }
}

std::string PieceName(int index)
{
    return fmt::format("Piece{}", index);
}

nlohmann::json Pair(double x, double y)
{
    return {std::round(x * 100) / 100, std::round(y * 100) / 100};
}

std::string PuzzleTemplate(const Recipe& recipe)
{
    const double cellW = recipe.width / recipe.columns, cellH = recipe.height / recipe.rows;
    const double reach = KnobReach * std::min(cellW, cellH);
    Dealer dealer(recipe.seed);
    const auto deal = [&] {
        return Knob{.side = dealer.Side(), .centre = dealer.Between(0.42, 0.58), .scale = dealer.Between(0.88, 1.0)};
    };
    // Vertical edges between column c and c + 1, and horizontal ones between row r and r + 1 (rows from the top).
    std::vector<Knob> vertical, horizontal;
    for (int index = 0; index < (recipe.columns - 1) * recipe.rows; ++index)
        vertical.push_back(deal());
    for (int index = 0; index < recipe.columns * (recipe.rows - 1); ++index)
        horizontal.push_back(deal());

    // The solved layout is centred on the puzzle, y up; a piece's local origin is its cell's centre.
    const auto centreOf = [&](int column, int row) {
        return Point{(column + 0.5) * cellW - recipe.width / 2, recipe.height / 2 - (row + 0.5) * cellH};
    };
    // First, under the pieces, the faint frame of where the picture goes.
    nlohmann::json children = nlohmann::json::array(), names = nlohmann::json::array();
    children.push_back({{"name", "Frame"},
                        {"size", Pair(recipe.width + 2 * FrameBorder, recipe.height + 2 * FrameBorder)},
                        {"Image", {{"sprite", "kit_white"}, {"color", FrameColor}, {"raycast", false}}},
                        {"children",
                         {{{"name", "Ghost"},
                           {"size", Pair(recipe.width, recipe.height)},
                           {"Image", {{"sprite", recipe.picture}, {"color", GhostColor}, {"raycast", false}}}}}}});
    for (int row = 0; row < recipe.rows; ++row)
        for (int column = 0; column < recipe.columns; ++column) {
            const int index = row * recipe.columns + column;
            const Point centre = centreOf(column, row);
            // The outline runs anticlockwise from the bottom left corner, in the piece's own space. An edge is walked
            // the other way by the piece on its other side, so the knob's side flips with it.
            const double hw = cellW / 2, hh = cellH / 2;
            const auto flipped = [](const Knob& knob) { return Knob{-knob.side, 1 - knob.centre, knob.scale}; };
            std::optional<Knob> bottom, right, top, left;
            if (row + 1 < recipe.rows)
                bottom = horizontal[row * recipe.columns + column];
            if (column + 1 < recipe.columns)
                right = vertical[row * (recipe.columns - 1) + column];
            if (row > 0)
                top = flipped(horizontal[(row - 1) * recipe.columns + column]);
            if (column > 0)
                left = flipped(vertical[row * (recipe.columns - 1) + column - 1]);
            std::vector<Point> outline;
            AddEdge(outline, {-hw, -hh}, {hw, -hh}, bottom ? &*bottom : nullptr, reach);
            AddEdge(outline, {hw, -hh}, {hw, hh}, right ? &*right : nullptr, reach);
            AddEdge(outline, {hw, hh}, {-hw, hh}, top ? &*top : nullptr, reach);
            AddEdge(outline, {-hw, hh}, {-hw, -hh}, left ? &*left : nullptr, reach);
            nlohmann::json points = nlohmann::json::array();
            for (const Point& point : outline)
                points.push_back(Pair(point.x, point.y));

            nlohmann::json neighbours = nlohmann::json::array();
            const auto link = [&](int otherColumn, int otherRow) {
                const Point other = centreOf(otherColumn, otherRow);
                neighbours.push_back({{"piece", PieceName(otherRow * recipe.columns + otherColumn)},
                                      {"offset", Pair(other.x - centre.x, other.y - centre.y)}});
            };
            if (row > 0)
                link(column, row - 1);
            if (column + 1 < recipe.columns)
                link(column + 1, row);
            if (row + 1 < recipe.rows)
                link(column, row + 1);
            if (column > 0)
                link(column - 1, row);

            names.push_back(PieceName(index));
            children.push_back({
                {"name", PieceName(index)},
                {"position", Pair(centre.x, centre.y)},
                {"size", Pair(cellW + 2 * reach, cellH + 2 * reach)},
                {"PuzzlePieceImage",
                 {{"sprite", recipe.picture},
                  {"place", Pair(centre.x + recipe.width / 2, centre.y + recipe.height / 2)},
                  {"outline", points}}},
                {"PuzzleMiniGamePieceController", {{"neighbors", neighbours}}},
            });
        }
    children.push_back({{"name", "Picture"},
                        {"active", false},
                        {"size", Pair(recipe.width, recipe.height)},
                        {"Image", {{"sprite", recipe.picture}, {"raycast", false}}}});
    children.push_back({{"name", "Flare"},
                        {"active", false},
                        {"size", Pair(recipe.width, recipe.height)},
                        {"Image", {{"sprite", recipe.picture}, {"material", "flare"}, {"raycast", false}}}});

    nlohmann::json controller = {{"pieces", names}, {"flare", "Flare"}, {"picture", "Picture"}};
    const char* kind = "PuzzleController";
    if (!recipe.tutorial.is_null()) {
        kind = "TutorialPuzzleController";
        nlohmann::json starts = nlohmann::json::array();
        for (const auto& [piece, position] : recipe.tutorial.at("starts").items())
            starts.push_back({{"piece", PieceName(std::stoi(piece))}, {"position", position}});
        controller["initialPiecePositions"] = starts;
        controller["offsets"] = recipe.tutorial.at("highlights");
    }
    const nlohmann::json puzzle = {
        {"size", Pair(recipe.width, recipe.height)},
        {kind, controller},
        {"children", children},
    };
    return "// Written by the content build from " + std::string(Recipes) + "; edit that instead.\n" + puzzle.dump() +
           "\n";
}

} // namespace

void CutJigsawPuzzles(Build& build)
{
    const Path recipes = build.options.source / Recipes;
    // A content folder without jigsaw puzzles cuts none.
    if (!exists(recipes))
        return;
    build.problems.Attempt(recipes, [&] {
        const std::string text = ReadFile(recipes);
        CheckJson(text);
        const nlohmann::json document = nlohmann::json::parse(text, nullptr, true, true);
        for (const nlohmann::json& entry : document.at("puzzles")) {
            const Recipe recipe = ReadRecipe(entry, build.options.source);
            const std::string name = recipe.picture + "_puzzle";
            build.AddFile(Group, {"Template", name, Path("templates") / (name + ".json")}, PuzzleTemplate(recipe));
        }
    });
}

} // namespace pipeline
