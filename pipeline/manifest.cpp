#include "pipeline/manifest.h"

#include "pipeline/base/json.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace pipeline {
namespace {

std::string Describe(const PlacedPicture& placed)
{
    const Picture& picture = placed.picture;
    return fmt::format(R"({{"name":{},"rect":[{},{},{},{}],"size":[{},{}],"pivot":[{}],"border":[{}],"ppu":{}}})",
                       Quote(picture.name), placed.x, placed.y, picture.RasterWidth(), picture.RasterHeight(),
                       picture.width, picture.height, fmt::join(picture.pivot, ","), fmt::join(picture.border, ","),
                       picture.pixelsPerUnit);
}

std::string Describe(const ListedFile& listed)
{
    return fmt::format(R"({{"kind":{},"name":{},"file":{}}})", Quote(listed.kind), Quote(listed.name),
                       Quote(listed.file));
}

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
    return fmt::format(R"({{"atlas":{},"file":{},"size":[{},{}],"repeat":{},"sprites":{}}})", Quote(page.atlas),
                       Quote(page.FileStem()), page.width, page.height,
                       page.pictures.front().picture.texture == "repeat", DescribeAll(page.pictures));
}

} // namespace

std::string Manifest::ToJson(const std::vector<int>& screenHeights) const
{
    return fmt::format(R"({{"screenHeights":[{}],"pages":{},"files":{}}})", fmt::join(screenHeights, ","),
                       DescribeAll(pages), DescribeAll(files));
}

} // namespace pipeline
