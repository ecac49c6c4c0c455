#include "pipeline/art/drawings.h"
#include "pipeline/base/parallel.h"
#include "pipeline/steps.h"

#include <fmt/format.h>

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
}

} // namespace pipeline
