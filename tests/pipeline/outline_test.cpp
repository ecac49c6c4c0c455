#include "pipeline/art/outline.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

namespace pipeline {
namespace {

/// A picture whose pixels are opaque where `shows` holds at their middle, with y counted up from the bottom.
engine::Raster Drawn(int width, int height, const std::function<bool(double x, double y)>& shows)
{
    auto raster = engine::Raster::Transparent(width, height);
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x)
            if (shows(x + 0.5, height - row - 0.5))
                raster.At(x, row)[3] = 255;
    return raster;
}

/// Whether the point lies within the convex outline, its corners anticlockwise in the raster's pixels.
bool Holds(const std::vector<double>& outline, double width, double height, double x, double y)
{
    const std::size_t corners = outline.size() / 2;
    for (std::size_t i = 0; i < corners; ++i) {
        const std::size_t j = (i + 1) % corners;
        const double ax = outline[2 * i] * width, ay = outline[2 * i + 1] * height;
        const double bx = outline[2 * j] * width, by = outline[2 * j + 1] * height;
        if ((bx - ax) * (y - ay) - (by - ay) * (x - ax) < -1e-6)
            return false;
    }
    return true;
}

double Area(const std::vector<double>& outline)
{
    double twice = 0;
    const std::size_t corners = outline.size() / 2;
    for (std::size_t i = 0; i < corners; ++i) {
        const std::size_t j = (i + 1) % corners;
        twice += outline[2 * i] * outline[2 * j + 1] - outline[2 * j] * outline[2 * i + 1];
    }
    return twice / 2;
}

constexpr OutlineCosts Costs{.margin = 3, .corner = 200, .leastSaving = 0.15};

TEST(Outline, HoldsEveryVisiblePixelWithItsMarginAndSparesTheRest)
{
    struct Case {
        const char* name;
        int width, height;
        std::function<bool(double, double)> shows;
        std::size_t mostCorners;
        double mostArea;
    };
    const Case cases[] = {
        // The edge of a ground tile: its diamond, rising one pixel in two, is the whole outline.
        {"diamond", 128, 64, [](double x, double y) { return std::abs(x - 64) / 2 + std::abs(y - 32) <= 26; }, 4, 0.55},
        {"disc", 240, 240, [](double x, double y) { return std::hypot(x - 120, y - 120) <= 100; }, 12, 0.66},
        // A shore along one edge of a diamond.
        {"shore", 160, 80, [](double x, double y) { return std::abs(y - x / 2) <= 4 && x > 8 && x < 152; }, 8, 0.4},
    };
    for (const Case& c : cases) {
        const engine::Raster raster = Drawn(c.width, c.height, c.shows);
        const std::vector<double> outline = FindOutline(raster, Costs);
        ASSERT_GE(outline.size(), 6u) << c.name;
        EXPECT_LE(outline.size(), 2 * c.mostCorners) << c.name;
        EXPECT_GT(Area(outline), 0) << c.name << ": anticlockwise";
        EXPECT_LT(Area(outline), c.mostArea) << c.name;
        for (int row = 0; row < c.height; ++row)
            for (int x = 0; x < c.width; ++x) {
                if (raster.At(x, row)[3] == 0)
                    continue;
                const double bottom = c.height - 1 - row;
                for (const double dx : {-Costs.margin, 1 + Costs.margin})
                    for (const double dy : {-Costs.margin, 1 + Costs.margin}) {
                        const double px = std::clamp(x + dx, 0.0, double(c.width));
                        const double py = std::clamp(bottom + dy, 0.0, double(c.height));
                        EXPECT_TRUE(Holds(outline, c.width, c.height, px, py)) << c.name << " " << x << ", " << row;
                    }
            }
    }
}

TEST(Outline, IsLeftOutWhereItWouldSpareTooLittleOrThereIsNothingToSee)
{
    EXPECT_THAT(FindOutline(Drawn(30, 30, [](double, double) { return true; }), Costs), testing::IsEmpty());
    EXPECT_THAT(FindOutline(Drawn(30, 30, [](double, double) { return false; }), Costs), testing::IsEmpty());
    // Only its corner pixels are clear, and cutting them off costs more corners than it spares.
    EXPECT_THAT(
        FindOutline(Drawn(30, 30, [](double x, double y) { return std::min(x, 30 - x) + std::min(y, 30 - y) > 2; }),
                    Costs),
        testing::IsEmpty());
    // A small picture whose margin reaches its edges all round.
    EXPECT_THAT(FindOutline(Drawn(8, 8, [](double x, double y) { return x > 3 && x < 5 && y > 3 && y < 5; }), Costs),
                testing::IsEmpty());
}

} // namespace
} // namespace pipeline
