/*
 * Packs each group whose label starts with the downloadable prefix into a zip of its own under the
 * output's packs folder. BuildPacks compares the times of the group's files with the time of the
 * pack, and has Zip make a new one when the old one will not do. Zip builds the archive in a
 * scratch folder and hands back its bytes, which BuildPacks writes out. The group folders must be
 * complete before this step runs, since it packs what it finds there.
 */
#include "pipeline/steps.h"

#include <algorithm>

#include <zip.h>

namespace pipeline {
namespace {

constexpr std::string_view DownloadablePrefix = "expansion_";

/// The entries are named "LABEL/file", and stored as they are: pages and sounds are compressed already.
std::string Zip(const Path& group, const std::vector<Path>& files)
{
    const ScratchFolder scratch;
    const Path pack = scratch / "pack.zip";
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(pack.c_str(), ZIP_CREATE, nullptr), zip_discard);
    if (!archive)
        throw std::runtime_error("cannot create " + pack.string());

    for (const Path& file : files) {
        // The source only refers to the file. Its bytes are read in zip_close, so the files must
        // stay in place until then.
        zip_source_t* source = zip_source_file(archive.get(), file.c_str(), 0, 0);
        const Path name = file.lexically_relative(group.parent_path());
        const zip_int64_t index = source ? zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // The archive takes a source over only when the add succeeds, so a refused one is
            // freed here.
            zip_source_free(source);
            throw std::runtime_error(zip_strerror(archive.get()));
        }
        zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0);
    }
    // A failed close leaves the archive open, so its owner still discards it when the exception
    // passes.
    if (zip_close(archive.get()) != 0)
        throw std::runtime_error(zip_strerror(archive.get()));
    static_cast<void>(archive.release()); // Closing has freed it.
    return ReadFile(pack);
}

} // namespace

void BuildPacks(Build& build)
{
    for (const auto& [label, manifest] : build.groups) {
        if (!label.starts_with(DownloadablePrefix))
            continue;
        const Path group = build.output.Folder() / Build::GroupFolder(label);
        const Path name = Path("packs") / (label + ".zip");
        const std::vector<Path> files = FindFiles(group);
        const auto isPacked = [&](const Path& file) {
            // Strictly older: a file with the same time as the pack counts as changed. Keep is
            // asked first below, since last_write_time throws when there is no pack yet.
            return last_write_time(file) < last_write_time(build.output.Folder() / name);
        };
        if (!build.output.Keep(name) || !std::ranges::all_of(files, isPacked))
            WriteFile(build.output.Folder() / name, Zip(group, files));
    }
}

} // namespace pipeline
