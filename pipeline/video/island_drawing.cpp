/*
 * Draws part of the island as one SVG whose elements refer to the world's sprite pictures by file
 * name. Three world files become lists of placements: ground cells first, then buildings and
 * decorations, each list sorted from back to front. A composer turns each placement from world
 * units, y up, into pixels, y down, and appends an element for what falls in or near the window.
 * SVG paints later elements over earlier ones, so the order of the calls is the depth of the
 * drawing. A missing file entry or an unknown sprite ends the work with an exception.
 */
#include "pipeline/video/island_drawing.h"

#include "pipeline/base/files.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

namespace pipeline {
namespace {

/// A picture's slack beyond the window, in its pixels, so that what only reaches into it is drawn too.
constexpr double ReachPixels = 64;

struct Placement {
    std::string sprite;
    double x = 0, y = 0;
    // Set when the scale's x is negative; the size of that scale is not used, so pictures keep
    // their own size.
    bool mirrored = false;
    /// Drawn in this order: from the back of the island, which is its top, to the front.
    double depth = 0;
    // Breaks ties of depth. Ground leaves this and the depth at 0, since it sorts by position
    // instead.
    int order = 0;
};

nlohmann::json ReadWorldFile(const Path& content, const char* name)
{
    return nlohmann::json::parse(ReadFile(content / "config/world" / name));
}

double X(const nlohmann::json& position)
{
    return position.at("x").get<double>();
}

double Y(const nlohmann::json& position)
{
    return position.at("y").get<double>();
}

/// Each cell's tile, by its place in the grid; a building's own ground replaces what lies beneath it.
std::vector<Placement> Ground(const nlohmann::json& tiles, const nlohmann::json& keyObjects)
{
    // The key is the cell's index, not its position, so two tiles share an entry only if both
    // index numbers are equal.
    std::map<std::pair<double, double>, Placement> cells;
    // Assignment lets the last tile laid on a cell win, which is why the plain tiles are laid
    // before those of the buildings.
    const auto lay = [&](const nlohmann::json& tile) {
        const auto& index = tile.at("IndexSource");
        const auto& position = tile.at("Position");
        cells[{X(index), Y(index)}] = {tile.at("Name").get<std::string>(), X(position), Y(position)};
    };
    for (const auto& tile : tiles.at("Tiles"))
        lay(tile);
    // Only the first stage and its first look count. A building without either throws from at(0),
    // while one without UpgradeTileModels just lays nothing.
    for (const auto& building : keyObjects.at("KeyObjects"))
        for (const auto& tile : building.at("KeyObjectUpgradeModels")
                                    .at(0)
                                    .at("UpgradeVisualModels")
                                    .at(0)
                                    .value("UpgradeTileModels", nlohmann::json::array()))
            lay(tile);
    // The map is ordered by index, which says nothing of depth, hence the sort by position that
    // follows.
    std::vector<Placement> ground;
    for (auto& [cell, tile] : cells)
        ground.push_back(std::move(tile));
    // The cells at the back first, as the world lays them.
    std::ranges::sort(ground,
                      [](const Placement& a, const Placement& b) { return a.y != b.y ? a.y > b.y : a.x < b.x; });
    return ground;
}

/// The decorations, and every part of each building's first look, its later parts in front.
std::vector<Placement> Objects(const nlohmann::json& sortObjects, const nlohmann::json& keyObjects)
{
    std::vector<Placement> objects;
    for (const auto& building : keyObjects.at("KeyObjects")) {
        const auto& anchor = building.at("Position");
        const auto& parts =
            building.at("KeyObjectUpgradeModels").at(0).at("UpgradeVisualModels").at(0).at("UpgradeComponentModels");
        // All parts of a building take its anchor as their depth, so only their order separates
        // them. With parts numbered 0, 1 and 2 at y 5, a decoration numbered 3 at y 5 is drawn
        // over them, and one at y 7 is drawn before them all.
        for (const auto& part : parts)
            objects.push_back({.sprite = part.at("SpriteName").get<std::string>(),
                               .x = X(anchor),
                               .y = Y(anchor),
                               .mirrored = X(part.at("Scale")) < 0,
                               .depth = Y(anchor),
                               .order = int(objects.size())});
    }
    // Added after the buildings, so at equal depth a decoration gets the higher order and lies in
    // front.
    for (const auto& object : sortObjects.at("SortObjects")) {
        const auto& position = object.at("Position");
        objects.push_back({.sprite = object.at("Name").get<std::string>(),
                           .x = X(position),
                           .y = Y(position),
                           .mirrored = X(object.at("Scale")) < 0,
                           .depth = Y(position),
                           .order = int(objects.size())});
    }
    // The sort is not stable by itself; the unique order makes the result the same on each run.
    std::ranges::sort(objects, [](const Placement& a, const Placement& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });
    return objects;
}

// Gathers the SVG's elements in the order of the Draw calls. It keeps pointers into the art it was
// given, so that vector must outlive it and stay unchanged.
class Composer {
public:
    Composer(const std::vector<Picture>& art, const IslandWindow& window, double pixelsPerUnit)
        : _window(window), _pixelsPerUnit(pixelsPerUnit)
    {
        // If two pictures share a name, the first one stays.
        for (const Picture& picture : art)
            _art.emplace(picture.name, &picture);
    }

    double Width() const { return (_window.right - _window.left) * _pixelsPerUnit; }
    double Height() const { return (_window.top - _window.bottom) * _pixelsPerUnit; }

    // The sprite is looked up before the window is tested, so a missing picture throws even where
    // it would not be seen.
    void Draw(const Placement& placement)
    {
        const auto found = _art.find(placement.sprite);
        if (found == _art.end())
            throw std::runtime_error(fmt::format("the island shows \"{}\", which art/ lacks", placement.sprite));
        const Picture& picture = *found->second;
        // Its pivot's place in the drawing, y down, and its top left from there.
        const double pivotX = (placement.x - _window.left) * _pixelsPerUnit;
        // World y grows upwards and SVG y downwards, so the distance is taken from the window's
        // top.
        const double pivotY = (_window.top - placement.y) * _pixelsPerUnit;
        // Mirroring flips the pivot too. With the pivot at pixel 200, a picture 80 wide and a
        // pivot of 0.25, left is 180, or 140 when mirrored. The mirrored element gets x = -140 -
        // 80 = -220, and scale(-1 1) turns its span of -220 to -140 into 140 to 220.
        const double left = pivotX - picture.width * (placement.mirrored ? 1 - picture.pivot[0] : picture.pivot[0]);
        const double top = pivotY - picture.height * (1 - picture.pivot[1]);
        // A picture 80 wide with its left at -150 ends at -70, beyond the slack of 64, and is
        // dropped; at -140 it ends at -60 and stays.
        if (left > Width() + ReachPixels || left + picture.width < -ReachPixels || top > Height() + ReachPixels ||
            top + picture.height < -ReachPixels)
            return;
        if (placement.mirrored)
            _text += fmt::format(
                R"svg(<use href="{}.svg" x="{:.1f}" y="{:.1f}" width="{}" height="{}" transform="scale(-1 1)"/>)svg",
                placement.sprite, -left - picture.width, top, picture.width, picture.height);
        else
            _text += fmt::format(R"(<use href="{}.svg" x="{:.1f}" y="{:.1f}" width="{}" height="{}"/>)",
                                 placement.sprite, left, top, picture.width, picture.height);
        _text += '\n';
    }

    std::string Finish() const
    {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}{}</svg>)", Width(),
                           Height(), '\n', _text);
    }

private:
    std::map<std::string, const Picture*, std::less<>> _art;
    IslandWindow _window;
    double _pixelsPerUnit;
    std::string _text;
};

} // namespace

std::string IslandDrawing(const Path& content, const std::vector<Picture>& art, const IslandWindow& window)
{
    // Parsed once, as both the ground and the objects need it.
    const nlohmann::json keyObjects = ReadWorldFile(content, "keyObjects.json");
    const std::vector<Placement> ground = Ground(ReadWorldFile(content, "tiles.json"), keyObjects);
    if (ground.empty())
        throw std::runtime_error("the island has no ground");
    // All of the world's pictures share the size of the ground's.
    const auto tile = std::ranges::find(art, ground.front().sprite, &Picture::name);
    // The scale of 1 never reaches a finished drawing: if the first tile's sprite is not in the
    // art, the first Draw below throws and names it.
    Composer composer(art, window, tile != art.end() ? tile->pixelsPerUnit : 1);
    for (const Placement& placement : ground)
        composer.Draw(placement);
    for (const Placement& placement : Objects(ReadWorldFile(content, "sortObjects.json"), keyObjects))
        composer.Draw(placement);
    return composer.Finish();
}

} // namespace pipeline
