// Films are composed here from the pictures of art/ and encoded as Ogg Theora, so that no video is kept in the sources.
// A recipe moves each picture by keys; frames are drawn in software, a second's worth at a time on all cores.
#include "pipeline/art/drawings.h"
#include "pipeline/base/files.h"
#include "pipeline/base/parallel.h"
#include "pipeline/steps.h"
#include "pipeline/video/island_drawing.h"
#include "pipeline/video/theora_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include <nlohmann/json.hpp>

namespace pipeline {
namespace {

/// Raise this when the same recipe is to give another film, so that cached ones are not used.
constexpr int FilmVersion = 1;
constexpr const char* Group = "core";
/// The picture that a recipe's "island" is composed into.
constexpr const char* IslandPicture = "island";
/// Beyond this a picture is drawn no larger; it is enlarged instead.
constexpr double LargestScale = 3;

/// Where a picture stands at one moment: its pivot's place on the 1920x1080 layout (from the middle, y up), its size
/// against its own, its opacity and its turn in degrees anticlockwise.
struct Pose {
    double x = 0, y = 0, scale = 1, alpha = 1, turn = 0;
};

struct Key {
    double time;
    Pose pose;
};

struct Layer {
    std::string picture;
    std::vector<Key> keys;
    engine::Raster raster;
    /// The picture's size on the layout, and its pivot from its bottom left, 0 to 1.
    double width = 0, height = 0;
    std::array<double, 2> pivot{};
    /// Raster pixels for each pixel of the layout.
    double density = 1;
};

struct Recipe {
    int width = 0, height = 0, framesPerSecond = 0, quality = 0;
    double seconds = 0;
    std::array<std::uint8_t, 3> background{};
    /// The part of the island that the picture "island" shows, when a layer names it.
    std::optional<IslandWindow> island;
    std::vector<Layer> layers;
};

std::array<std::uint8_t, 3> ReadColour(const std::string& text)
{
    unsigned rgb = 0;
    if (text.size() != 7 || text[0] != '#' || std::sscanf(text.c_str() + 1, "%6x", &rgb) != 1)
        throw std::runtime_error(fmt::format("\"{}\" is no colour such as #1e90c8", text));
    return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
}

Recipe ReadRecipe(const std::string& text)
{
    const auto json = nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    Recipe recipe{.width = json.at("size").at(0).get<int>(),
                  .height = json.at("size").at(1).get<int>(),
                  .framesPerSecond = json.at("framesPerSecond").get<int>(),
                  .quality = json.at("quality").get<int>(),
                  .seconds = json.at("seconds").get<double>(),
                  .background = ReadColour(json.at("background").get<std::string>())};
    if (recipe.width < 16 || recipe.height < 16 || recipe.width % 2 || recipe.height % 2 || recipe.width > 1920 ||
        recipe.height > 1080)
        throw std::runtime_error("a film's size is even, from 16x16 to 1920x1080");
    if (recipe.framesPerSecond < 1 || recipe.framesPerSecond > 60 || recipe.seconds <= 0 || recipe.seconds > 60)
        throw std::runtime_error("a film has 1 to 60 frames a second, and lasts up to a minute");
    if (recipe.quality < 0 || recipe.quality > 63)
        throw std::runtime_error("a film's quality is 0 to 63");
    if (const auto island = json.find("island"); island != json.end()) {
        const auto sides = island->get<std::array<double, 4>>();
        if (sides[2] <= sides[0] || sides[3] <= sides[1])
            throw std::runtime_error("a film's island is [left, bottom, right, top] in the world's units");
        recipe.island = IslandWindow{sides[0], sides[1], sides[2], sides[3]};
    }

    for (const auto& entry : json.at("layers")) {
        Layer layer{.picture = entry.at("picture").get<std::string>()};
        double last = -1;
        for (const auto& key : entry.at("keys")) {
            const auto number = [&](std::size_t index, double usual) {
                return index < key.size() ? key[index].get<double>() : usual;
            };
            if (key.size() < 3 || key.size() > 6 || number(0, 0) < last)
                throw std::runtime_error(fmt::format(
                    "{}: a key is [time, x, y, scale, alpha, turn] from x on, in rising time", layer.picture));
            last = number(0, 0);
            layer.keys.push_back({last, {number(1, 0), number(2, 0), number(3, 1), number(4, 1), number(5, 0)}});
        }
        if (layer.keys.empty())
            throw std::runtime_error(fmt::format("{}: a layer needs keys", layer.picture));
        recipe.layers.push_back(std::move(layer));
    }
    return recipe;
}

/// Between keys a picture eases in and out, as a camera glides.
Pose PoseAt(const std::vector<Key>& keys, double time)
{
    if (time <= keys.front().time)
        return keys.front().pose;
    for (std::size_t next = 1; next < keys.size(); ++next) {
        const Key& from = keys[next - 1];
        const Key& to = keys[next];
        if (time >= to.time)
            continue;
        const double share = 0.5 - 0.5 * std::cos(std::numbers::pi * (time - from.time) / (to.time - from.time));
        const auto mix = [&](double Pose::* value) {
            return from.pose.*value + (to.pose.*value - from.pose.*value) * share;
        };
        return {mix(&Pose::x), mix(&Pose::y), mix(&Pose::scale), mix(&Pose::alpha), mix(&Pose::turn)};
    }
    return keys.back().pose;
}

/// Draws each picture once, as large as the film ever shows it.
void DrawPictures(Recipe& recipe, const std::vector<Picture>& pictures, const Cache& cache)
{
    for (Layer& layer : recipe.layers) {
        const auto found = std::ranges::find(pictures, layer.picture, &Picture::name);
        if (found == pictures.end())
            throw std::runtime_error(fmt::format("there is no picture \"{}\"", layer.picture));
        double largest = 0;
        for (const Key& key : layer.keys)
            largest = std::max(largest, key.pose.scale);
        const int screenHeight = int(std::ceil(recipe.height * std::min(largest, LargestScale)));
        layer.raster = found->Rasterise(std::max(screenHeight, 16), cache);
        layer.width = found->width;
        layer.height = found->height;
        layer.pivot = found->pivot;
        layer.density = layer.raster.width / found->width;
    }
}

/// Premultiplied, with the edge beyond the picture transparent.
std::array<float, 4> Sample(const engine::Raster& raster, double u, double v)
{
    const double x = u - 0.5, y = v - 0.5;
    const int left = int(std::floor(x)), top = int(std::floor(y));
    const float across = float(x - left), down = float(y - top);
    std::array<float, 4> sum{};
    for (const auto [dx, dy, weight] :
         {std::tuple{0, 0, (1 - across) * (1 - down)}, std::tuple{1, 0, across * (1 - down)},
          std::tuple{0, 1, (1 - across) * down}, std::tuple{1, 1, across * down}}) {
        const int column = left + dx, row = top + dy;
        if (column < 0 || row < 0 || column >= raster.width || row >= raster.height || weight == 0)
            continue;
        const std::uint8_t* pixel = raster.At(column, row);
        for (int channel = 0; channel < 4; ++channel)
            sum[channel] += weight * pixel[channel];
    }
    return sum;
}

/// Lays one picture over the frame, sampling it backwards from each pixel that it may cover.
void DrawLayer(const Recipe& recipe, const Layer& layer, double time, std::vector<float>& frame)
{
    const Pose pose = PoseAt(layer.keys, time);
    if (pose.alpha <= 0 || pose.scale <= 0)
        return;
    // Film pixels for each pixel of the layout.
    const double zoom = double(recipe.height) / LayoutHeight;
    const double scale = pose.scale * zoom;
    const double radians = pose.turn * std::numbers::pi / 180;
    const double cosine = std::cos(radians), sine = std::sin(radians);
    // The pivot in film pixels, rows counted from the top.
    const double pivotX = recipe.width / 2.0 + pose.x * zoom;
    const double pivotY = recipe.height / 2.0 - pose.y * zoom;
    const double reach = std::hypot(layer.width, layer.height) * scale;
    const int fromX = std::max(0, int(pivotX - reach)), toX = std::min(recipe.width, int(pivotX + reach) + 1);
    const int fromY = std::max(0, int(pivotY - reach)), toY = std::min(recipe.height, int(pivotY + reach) + 1);
    const float alpha = float(std::min(pose.alpha, 1.0));

    for (int row = fromY; row < toY; ++row) {
        for (int column = fromX; column < toX; ++column) {
            // Into the picture's own space: from its pivot, y up, unturned, in layout pixels.
            const double dx = (column + 0.5 - pivotX) / scale, dy = (pivotY - row - 0.5) / scale;
            const double px = cosine * dx + sine * dy, py = -sine * dx + cosine * dy;
            const double u = (px + layer.pivot[0] * layer.width) * layer.density;
            const double v = (layer.height - (py + layer.pivot[1] * layer.height)) * layer.density;
            if (u < -1 || v < -1 || u > layer.raster.width + 1 || v > layer.raster.height + 1)
                continue;
            const std::array<float, 4> colour = Sample(layer.raster, u, v);
            const float cover = colour[3] / 255 * alpha;
            if (cover <= 0)
                continue;
            float* out = &frame[(std::size_t(row) * recipe.width + column) * 3];
            for (int channel = 0; channel < 3; ++channel)
                out[channel] = colour[channel] * alpha + out[channel] * (1 - cover);
        }
    }
}

YuvFrame ComposeFrame(const Recipe& recipe, int index)
{
    const double time = double(index) / recipe.framesPerSecond;
    std::vector<float> frame(std::size_t(recipe.width) * recipe.height * 3);
    for (std::size_t pixel = 0; pixel < frame.size(); pixel += 3)
        for (int channel = 0; channel < 3; ++channel)
            frame[pixel + channel] = recipe.background[channel];
    for (const Layer& layer : recipe.layers)
        DrawLayer(recipe, layer, time, frame);
    return YuvFrame::FromRgb(recipe.width, recipe.height, frame);
}

std::string MakeFilm(Recipe recipe, const std::vector<Picture>& pictures, const Cache& cache)
{
    DrawPictures(recipe, pictures, cache);
    TheoraWriter writer({.width = recipe.width,
                         .height = recipe.height,
                         .framesPerSecond = recipe.framesPerSecond,
                         .quality = recipe.quality});
    const int count = int(std::lround(recipe.seconds * recipe.framesPerSecond));
    for (int first = 0; first < count; first += recipe.framesPerSecond) {
        std::vector<int> indices;
        for (int index = first; index < std::min(count, first + recipe.framesPerSecond); ++index)
            indices.push_back(index);
        std::vector<YuvFrame> frames(indices.size());
        ForEachInParallel(indices,
                          [&](int index) { frames[std::size_t(index - first)] = ComposeFrame(recipe, index); });
        for (const YuvFrame& frame : frames)
            writer.Add(frame);
    }
    return writer.Finish();
}

/// Stands for everything that the film is made of.
std::string FilmKey(const std::string& recipeText, const Recipe& recipe, const std::vector<Picture>& pictures)
{
    std::string ingredients = fmt::format("{} {}", FilmVersion, recipeText);
    for (const Layer& layer : recipe.layers)
        if (const auto found = std::ranges::find(pictures, layer.picture, &Picture::name); found != pictures.end())
            ingredients += " " + found->Digest();
    return Hash(ingredients) + ".ogv";
}

} // namespace

void BuildFilms(Build& build)
{
    const std::vector<Path> recipes = FindFiles(build.options.source / "video", ".json");
    if (recipes.empty())
        return;

    // Pictures that other steps draw are for their atlases, not for films.
    Problems ignored;
    const Drawings drawings(build.options.source, ignored);
    const std::vector<Picture> art = drawings.Expand(ignored);
    for (const Path& file : recipes) {
        build.problems.Attempt(file, [&] {
            const std::string text = ReadFile(file);
            const Recipe recipe = ReadRecipe(text);
            const std::string name = file.stem();
            std::vector<Picture> pictures = art;
            // The island, composed of the world's own pictures, exists for the film alone.
            if (recipe.island) {
                Drawings withIsland = drawings;
                withIsland.Add(build.options.source / "video" / fmt::format("{}.svg", IslandPicture),
                               IslandDrawing(build.options.source, art, *recipe.island));
                pictures = withIsland.Expand(ignored);
            }
            const std::string film = build.cache.Get(FilmKey(text, recipe, pictures),
                                                     [&] { return MakeFilm(recipe, pictures, build.cache); });
            build.AddFile(Group, {"Video", name, name + ".ogv"}, film);
        });
    }
}

} // namespace pipeline
