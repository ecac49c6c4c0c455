/*
 * Keeps each result as a file named by its key, with the file's modification time as the record of
 * last use: Get renews it and Prune deletes by it.
 */
#include "pipeline/base/cache.h"

#include <glib.h>

namespace pipeline {
namespace {

namespace fs = std::filesystem;
using Clock = fs::file_time_type::clock;

constexpr std::chrono::days KeptUnused{30};

} // namespace

Path Cache::DefaultFolder()
{
    return Path(g_get_user_cache_dir()) / "brambleford-content";
}

std::string Cache::Get(const std::string& key, const std::function<std::string()>& make) const
{
    const Path file = _folder / key;
    std::error_code missing;
    // Setting the time also tests for existence: it fails when there is no such entry.
    fs::last_write_time(file, Clock::now(), missing);
    // An empty entry is what a power cut leaves behind.
    if (!missing && !fs::is_empty(file))
        return ReadFile(file);

    std::string bytes = make();
    WriteFile(file, bytes);
    return bytes;
}

void Cache::Prune() const
{
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(_folder, ignored)) {
        std::error_code gone;
        // A failed lookup returns the earliest time there is, which passes for old, hence the test
        // of `gone`.
        if (entry.last_write_time(gone) < Clock::now() - KeptUnused && !gone)
            fs::remove(entry, gone);
    }
}

} // namespace pipeline
