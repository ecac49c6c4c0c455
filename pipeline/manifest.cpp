/*
 * Writes a group's manifest as JSON by filling in format strings, where doubled braces stand for
 * single ones. ToJson lists pages and files through DescribeAll, which calls the Describe overload
 * for each item, and a page lists its pictures in the same way.
 */
#include "pipeline/manifest.h"

#include "pipeline/base/json.h"

#include <cmath>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace pipeline {
namespace {

std::string Describe(const PlacedPicture& placed)
{
    const Picture& picture = placed.picture;
    const std::string outline =
        picture.outline.empty() ? "" : fmt::format(R"(,"outline":[{}])", fmt::join(picture.outline, ","));
    // The position on the page is divided by the density, so x = 300 at density 2 becomes 150,
    // while width and height are written as they are. The outline key is left out when there is
    // none.
    return fmt::format(R"({{"name":{},"rect":[{},{},{},{}],"pivot":[{}],"border":[{}],"ppu":{}{}}})",
                       Quote(picture.name), placed.x / picture.density, placed.y / picture.density, picture.width,
                       picture.height, fmt::join(picture.pivot, ","), fmt::join(picture.border, ","),
                       picture.pixelsPerUnit, outline);
}

std::string Describe(const ListedFile& listed)
{
    return fmt::format(R"({{"kind":{},"name":{},"file":{}}})", Quote(listed.kind), Quote(listed.name),
                       Quote(listed.file));
}

// Declared ahead of DescribeAll, which would not find this overload otherwise: lookup by argument
// type doesn't reach into an unnamed namespace.
std::string Describe(const Page& page);

template <class Item>
std::string DescribeAll(const std::vector<Item>& items)
{
    std::vector<std::string> lines;
    for (const Item& item : items)
        lines.push_back(Describe(item));
    return fmt::format("[\n{}]", fmt::join(lines, ",\n"));
}

std::string Describe(const Page& page)
{
    // The first picture's density and texture speak for the whole page, so a page must have at
    // least one picture.
    const Picture& first = page.pictures.front().picture;
    return fmt::format(R"({{"atlas":{},"file":{},"size":[{},{}],"repeat":{},"sprites":{}}})", Quote(page.atlas),
                       Quote(page.FileStem()), std::lround(page.width / first.density),
                       std::lround(page.height / first.density), first.texture == "repeat", DescribeAll(page.pictures));
}

} // namespace

std::string Manifest::ToJson(const std::vector<int>& screenHeights) const
{
    return fmt::format(R"({{"screenHeights":[{}],"pages":{},"files":{}}})", fmt::join(screenHeights, ","),
                       DescribeAll(pages), DescribeAll(files));
}

} // namespace pipeline
