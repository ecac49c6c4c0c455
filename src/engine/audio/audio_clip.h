#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A sound or a piece of music. It stays packed as Ogg Vorbis, and is decoded while it plays.
class AudioClip {
public:
    /// Throws when the bytes are no Ogg Vorbis. May be made on any thread.
    AudioClip(std::string name, std::string oggBytes);

    const std::string& Name() const { return _name; }
    float LengthSeconds() const { return _lengthSeconds; }
    std::string_view OggBytes() const { return _oggBytes; }

private:
    std::string _name;
    std::string _oggBytes;
    float _lengthSeconds;
};

} // namespace engine
