/*
 * Turns the tunes and recipes of the sound folder into Ogg files and adds them to the build. The
 * rendering runs in parallel, with each result left in its own job, and goes through the cache, so
 * that unchanged sources are not rendered again. Claiming names and adding files follow in a plain
 * loop, in the order in which the sources were found.
 */
#include "pipeline/base/parallel.h"
#include "pipeline/base/text.h"
#include "pipeline/sound/tools.h"
#include "pipeline/steps.h"

#include <optional>

#include <fmt/format.h>

namespace pipeline {
namespace {

/// Raise this when the same source is to give another sound, so that cached ones are not used.
constexpr int SoundVersion = 4;

constexpr const char* DefaultGroup = "default_sound";

struct SoundJob {
    Path source;
    std::string ogg;
};

/// The number in a comment such as "% gain -6" or "# loop 8".
std::optional<double> FindSetting(const std::string& text, std::string_view name)
{
    // The first match wins. The mark must stand apart as a word of its own: "%gain -6" is two
    // words and is passed over.
    for (const std::string& line : Split(text, "\n")) {
        const std::vector<std::string> words = Split(line);
        if (words.size() == 3 && (words[0] == "%" || words[0] == "#") && words[1] == name)
            return ParseNumber(words[2]);
    }
    return std::nullopt;
}

/// From the tune's "Q:1/4=120".
double SecondsPerBeat(const std::string& abc)
{
    for (const std::string& line : Split(abc, "\r\n"))
        if (line.starts_with("Q:") && line.find('=') != line.npos)
            return 60 / ParseNumber(Split(line, "= ").back());
    throw std::runtime_error("a loop needs a tempo such as Q:1/4=120");
}

std::string Render(const std::string& text, bool isTune)
{
    // The order matters. Wrapping and fading change the peaks, so they come before the level is
    // set, and the tail is judged against a fixed level, so it is cut after that. A loop keeps its
    // tail, as trimming would shorten its period. Where both are given, "loop" wins over "length".
    Wave wave = isTune ? PlayTune(text) : Synthesise(text);
    const std::optional<double> loop = FindSetting(text, "loop");
    if (loop)
        wave.WrapAround(*loop * (isTune ? SecondsPerBeat(text) : 1));
    else if (const std::optional<double> length = FindSetting(text, "length"))
        wave.FadeOutBy(*length);
    wave.Normalise(FindSetting(text, "gain").value_or(0));
    if (!loop)
        wave.TrimTail();
    return EncodeOgg(wave);
}

/// The first folder of a path below "sound".
std::string GroupOf(const Path& relative)
{
    // "ui/steps/wood.sox" goes to "ui", and "click.sox" to the default group.
    return relative.has_parent_path() ? relative.begin()->string() : DefaultGroup;
}

} // namespace

void BuildSounds(Build& build)
{
    const Path folder = build.options.source / "sound";
    std::vector<SoundJob> jobs;
    for (const Path& file : FindFiles(folder))
        jobs.push_back({file});

    ForEachInParallel(jobs, [&](SoundJob& job) {
        build.problems.Attempt(job.source, [&] {
            const bool isTune = job.source.extension() == ".abc";
            if (!isTune && job.source.extension() != ".sox")
                throw std::runtime_error("a sound is an .abc tune or a .sox recipe");
            const std::string text = ReadFile(job.source);
            // The settings are comments within the text, so a change to one of them changes the
            // key too.
            const std::string key = Hash(fmt::format("{} {} {}", SoundVersion, isTune, text)) + ".ogg";
            job.ogg = build.cache.Get(key, [&] { return Render(text, isTune); });
        });
    });

    UniqueNames names;
    for (const SoundJob& job : jobs) {
        const std::string name = job.source.stem();
        build.problems.Attempt(job.source, [&] {
            // The name is claimed even when rendering has failed, so that a clash is still
            // reported. An empty ogg marks such a job, whose own problem has been noted already.
            names.Claim(name, job.source);
            if (!job.ogg.empty())
                build.AddFile(GroupOf(job.source.lexically_relative(folder)), {"Sound", name, name + ".ogg"}, job.ogg);
        });
    }
}

} // namespace pipeline
