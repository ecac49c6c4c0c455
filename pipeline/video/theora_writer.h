#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pipeline {

/// A picture in studio-range YCbCr of Rec. 601, its colour planes halved both ways, as Theora keeps it.
struct YuvFrame {
    int width = 0, height = 0;
    std::vector<std::uint8_t> luma, blue, red;

    /// From opaque RGB, three values from 0 to 255 a pixel, top row first. The size is even.
    static YuvFrame FromRgb(int width, int height, const std::vector<float>& rgb);
};

/// Encodes frames of one size into an Ogg Theora file in memory.
class TheoraWriter {
public:
    struct Settings {
        int width = 0, height = 0;
        int framesPerSecond = 24;
        /// 0 to 63.
        int quality = 40;
    };

    explicit TheoraWriter(const Settings& settings);
    ~TheoraWriter();

    TheoraWriter(const TheoraWriter&) = delete;
    TheoraWriter& operator=(const TheoraWriter&) = delete;

    void Add(const YuvFrame& frame);
    /// The whole file. The last frame added is marked as the last.
    std::string Finish();

private:
    struct Encoder;

    std::unique_ptr<Encoder> _encoder;
    /// Held back one frame, since the encoder must be told which is the last.
    std::unique_ptr<YuvFrame> _pending;
};

} // namespace pipeline
