#include "pipeline/sound/tools.h"

#include "pipeline/base/text.h"

#include <cstring>

#include <fmt/format.h>
#include <glib.h>

namespace pipeline {
namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

/// Runs a program, without a shell, and returns all it has printed. Throws when it fails.
std::string Run(std::vector<std::string> command)
{
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    char* out = nullptr;
    char* errors = nullptr;
    int status = 0;
    // Leaving descriptors alone lets GLib start the program without forking this large process.
    const auto flags = GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_LEAVE_DESCRIPTORS_OPEN);
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, flags, nullptr, nullptr, &out, &errors, &status, nullptr))
        throw std::runtime_error("cannot run " + command.front());
    const std::string printed = std::string(out) + errors;
    g_free(out);
    g_free(errors);
    if (status != 0)
        throw std::runtime_error(fmt::format("{} failed: {}", command.front(), printed));
    return printed;
}

Wave ReadFloats(const Path& file)
{
    const std::string bytes = ReadFile(file);
    Wave wave;
    wave.frames.resize(bytes.size() / sizeof(Wave::Frame));
    std::memcpy(wave.frames.data(), bytes.data(), wave.frames.size() * sizeof(Wave::Frame));
    return wave;
}

} // namespace

Wave PlayTune(const std::string& abc)
{
    const ScratchFolder scratch;
    WriteFile(scratch / "tune.abc", abc);
    // It reports success whatever it has had to skip. A bar of the wrong length would put a voice out of step.
    for (const std::string& line : Split(Run({"abc2midi", scratch / "tune.abc", "-o", scratch / "tune.mid"}), "\n"))
        if (line.starts_with("Error") || line.find("time units") != line.npos)
            throw std::runtime_error(line);
    if (!exists(scratch / "tune.mid"))
        throw std::runtime_error("there is no tune in it");

    Run({"fluidsynth", "-niq", "--chorus=0", "-o", "synth.dynamic-sample-loading=1", "-o",
         "synth.default-soundfont=", "-o", "synth.lock-memory=0", "-r", std::to_string(Wave::FramesPerSecond), "-T",
         "raw", "-O", "float", "-F", scratch / "tune.raw", SoundFont, scratch / "tune.mid"});
    return ReadFloats(scratch / "tune.raw");
}

Wave Synthesise(const std::string& recipe)
{
    const ScratchFolder scratch;
    // One run makes all the layers, since starting sox costs more than most of them do. It numbers their files.
    std::vector<std::string> command =
        Split(fmt::format("sox --single-threaded -R -r {} -c 2 -n -t f32", Wave::FramesPerSecond));
    command.push_back(scratch / "layer.raw");
    for (const std::string& line : Split(recipe, "\n")) {
        const std::vector<std::string> effects = Split(line.substr(0, line.find('#')));
        if (effects.empty())
            continue;
        // Without a length, synth would go on until the disk is full.
        if (effects.size() < 2 || effects[0] != "synth" || ParseNumber(effects[1]) <= 0)
            throw std::runtime_error("a layer starts with \"synth SECONDS\": " + line);
        command.insert(command.end(), effects.begin(), effects.end());
        command.insert(command.end(), {":", "newfile", ":"});
    }
    if (command.back() != ":")
        throw std::runtime_error("there is no layer in it");
    command.resize(command.size() - 3);
    Run(command);

    Wave mix;
    for (const Path& layer : FindFiles((scratch / "layer.raw").parent_path()))
        mix.Add(ReadFloats(layer));
    return mix;
}

std::string EncodeOgg(const Wave& wave)
{
    const ScratchFolder scratch;
    const std::vector<std::int16_t> samples = wave.ToSixteenBits();
    WriteFile(scratch / "sound.raw",
              {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof samples[0]});
    Run({"oggenc", "--quiet", "--raw", "--raw-rate", std::to_string(Wave::FramesPerSecond), "--quality", "4",
         "--serial", "1", "-o", scratch / "sound.ogg", scratch / "sound.raw"});
    return ReadFile(scratch / "sound.ogg");
}

} // namespace pipeline
