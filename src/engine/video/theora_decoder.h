#pragma once

#include "engine/render/bitmap.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

/// The bytes hold no Theora video, or a damaged one. The message says what is wrong.
class VideoError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ByteStream;

/// An Ogg file's Theora video, decoded one frame at a time. Any other stream in the file, such as sound, is passed
/// over. The file is read as the frames need it, a piece at a time, and no further than the video's last page.
class TheoraDecoder {
public:
    /// Far above any film of the content: one that is larger is refused, not read.
    static constexpr std::uintmax_t MaxFileBytes = std::uintmax_t(64) << 20;

    /// Reads the headers, and throws a `VideoError` when there is no video to decode or the file is too large.
    explicit TheoraDecoder(std::unique_ptr<ByteStream> file);
    ~TheoraDecoder();

    TheoraDecoder(const TheoraDecoder&) = delete;
    TheoraDecoder& operator=(const TheoraDecoder&) = delete;

    /// Of the picture, without the encoder's padding.
    glm::ivec2 Size() const;
    double FramesPerSecond() const;

    /// Decodes the next frame. False past the last one; a damaged frame throws a `VideoError`.
    bool Advance();
    /// How many frames `Advance` has decoded.
    int FramesDecoded() const { return _framesDecoded; }

    /// Converts the frame last decoded into opaque pixels of `Size`, which `into` is given.
    void WritePixels(Bitmap& into) const;

private:
    struct Streams;

    bool ReadPacket();

    std::unique_ptr<Streams> _streams;
    int _framesDecoded = 0;
};

} // namespace engine
