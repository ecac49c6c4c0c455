#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {

/// The left and the right sample of one instant.
using AudioFrame = glm::vec2;

/// Decodes Ogg Vorbis from memory, a little at a time. Mono comes out on both sides.
class OggDecoder {
public:
    /// The bytes must outlive the object.
    explicit OggDecoder(std::string_view bytes);
    ~OggDecoder();

    /// False when the bytes are no Ogg Vorbis; nothing else may be called then.
    bool IsOpen() const { return _sampleRate > 0; }
    int SampleRate() const { return _sampleRate; }
    float LengthSeconds() const;

    /// Nothing at the end.
    std::optional<AudioFrame> Next();
    void Rewind();

private:
    struct Stream;

    bool DecodeBlock();

    std::unique_ptr<Stream> _stream;
    int _sampleRate = 0;
    const float* _left = nullptr;
    const float* _right = nullptr;
    long _framesInBlock = 0;
};

} // namespace engine
