#include "pipeline/art/drawings.h"
#include "pipeline/art/outline.h"
#include "pipeline/base/parallel.h"
#include "pipeline/steps.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <sstream>

namespace pipeline {
namespace {

struct PageJob {
    const Page* page;
    int screenHeight;
    Path file;
};

struct RasterJob {
    const Picture* picture;
    int screenHeight;
};

void LayOutPages(Build& build)
{
    const Path root = build.options.source / "art";
    std::map<std::pair<std::string, std::string>, std::vector<Picture>> atlases;
    Drawings drawings(build.options.source, build.problems);
    for (const auto& [file, text] : build.drawings)
        build.problems.Attempt(file, [&] { drawings.Add(file, text); });
    for (Picture& picture : drawings.Expand(build.problems)) {
        build.problems.Attempt(picture.source, [&] {
            const std::vector<std::string> folders = FoldersBetween(root, picture.source);
            if (folders.size() < 2)
                throw std::runtime_error("a picture belongs in art/GROUP/ATLAS/");
            atlases[{folders[0], folders[1]}].push_back(picture);
        });
    }
    for (auto& [place, pictures] : atlases)
        for (Page& page : PackAtlas(place.second, std::move(pictures)))
            build.groups[place.first].pages.push_back(std::move(page));
}

std::vector<PageJob> FindMissingPages(Build& build)
{
    std::vector<PageJob> jobs;
    for (const auto& [label, manifest] : build.groups) {
        for (const Page& page : manifest.pages) {
            const std::string stem = page.FileStem();
            for (const int screenHeight : build.options.screenHeights) {
                const Path file = Build::GroupFolder(label) / fmt::format("{}@{}.page", stem, screenHeight);
                if (!build.output.Keep(file))
                    jobs.push_back({&page, screenHeight, file});
            }
        }
    }
    return jobs;
}

/// Fills the cache picture by picture, which shares the work out far more evenly than page by page.
bool RasteriseAll(Build& build, const std::vector<PageJob>& pages)
{
    std::vector<RasterJob> jobs;
    for (const PageJob& job : pages)
        for (const PlacedPicture& placed : job.page->pictures)
            jobs.push_back({&placed.picture, job.screenHeight});

    std::atomic<bool> allDrawn = true;
    ForEachInParallel(jobs, [&](const RasterJob& job) {
        if (!build.problems.Attempt(job.picture->source,
                                    [&] { job.picture->Rasterise(job.screenHeight, build.cache); }))
            allDrawn = false;
    });
    return allDrawn;
}

/// Raise this when outlines are to be found anew, so that cached ones are not used.
constexpr int OutlineVersion = 3;
/// In pixels of the layout: the margin holds what filtering reads around a visible pixel, on the smallest pages and at
/// the mipmap levels that the widest views reach; a triangle more costs a software renderer about as much as this
/// many pixels more, at the widest view; and what an outline spares must be worth drawing more vertices than a quad.
constexpr OutlineCosts Outlines{.margin = 6, .corner = 4000, .leastSaving = 0.15};

/// Finds the outline of every picture of an atlas page, from the pixels of the layout, which the cache keeps.
void FindOutlines(Build& build)
{
    std::vector<Picture*> pictures;
    for (auto& [label, manifest] : build.groups)
        for (Page& page : manifest.pages)
            for (PlacedPicture& placed : page.pictures)
                if (placed.picture.texture.empty())
                    pictures.push_back(&placed.picture);
    ForEachInParallel(pictures, [&](Picture* picture) {
        build.problems.Attempt(picture->source, [&] {
            const std::string key = fmt::format("{}-{}x{}-{}.outline", picture->Digest(), picture->RasterWidth(),
                                                picture->RasterHeight(), OutlineVersion);
            const std::string found = build.cache.Get(key, [&] {
                const std::vector<double> outline =
                    FindOutline(picture->Rasterise(LayoutHeight, build.cache), Outlines);
                return fmt::format("{}", fmt::join(outline, " "));
            });
            std::istringstream numbers(found);
            for (double number = 0; numbers >> number;)
                picture->outline.push_back(number);
        });
    });
}

} // namespace

void BuildArt(Build& build)
{
    LayOutPages(build);
    const std::vector<PageJob> jobs = FindMissingPages(build);
    if (!RasteriseAll(build, jobs))
        return;
    ForEachInParallel(jobs, [&](const PageJob& job) {
        build.output.Write(job.file, job.page->Compose(job.screenHeight, build.cache).Encode());
    });
    FindOutlines(build);
}

} // namespace pipeline
