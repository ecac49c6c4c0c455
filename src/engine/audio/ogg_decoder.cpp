/*
 * Presents bytes in memory to vorbisfile as a file and hands out the decoded sound one stereo
 * frame at a time. Next takes frames from the current block and calls DecodeBlock when it is used
 * up. The sample pointers lead into the library's own buffers, so they hold only until it reads or
 * seeks again.
 */
#include "engine/audio/ogg_decoder.h"

#include <cstdio>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace engine {

/// The bytes, presented to the library as a file.
struct OggDecoder::Stream {
    static size_t Read(void* target, size_t size, size_t count, void* self)
    {
        auto& stream = *static_cast<Stream*>(self);
        // At the end this copies nothing, which the library takes for the end of the file. Seek
        // keeps the position within the bytes; past them, copy would throw.
        const size_t copied = stream.bytes.copy(static_cast<char*>(target), size * count, stream.position);
        stream.position += copied;
        return copied / size;
    }

    static int Seek(void* self, ogg_int64_t offset, int origin)
    {
        auto& stream = *static_cast<Stream*>(self);
        const size_t target = offset + (origin == SEEK_SET   ? 0
                                        : origin == SEEK_CUR ? stream.position
                                                             : stream.bytes.size());
        // A target before the start wraps round to a huge unsigned number, so this one check
        // covers both ends.
        if (target > stream.bytes.size())
            return -1;
        stream.position = target;
        return 0;
    }

    static long Tell(void* self) { return static_cast<long>(static_cast<Stream*>(self)->position); }

    std::string_view bytes;
    size_t position = 0;
    OggVorbis_File file{};
};

OggDecoder::OggDecoder(std::string_view bytes) : _stream(std::make_unique<Stream>(bytes))
{
    const ov_callbacks callbacks{Stream::Read, Stream::Seek, nullptr, Stream::Tell};
    // The rate is set only on success. IsOpen goes by it, so the destructor clears only a file
    // that was opened.
    if (ov_open_callbacks(_stream.get(), &_stream->file, nullptr, 0, callbacks) == 0)
        _sampleRate = static_cast<int>(ov_info(&_stream->file, -1)->rate);
}

OggDecoder::~OggDecoder()
{
    if (IsOpen())
        ov_clear(&_stream->file);
}

float OggDecoder::LengthSeconds() const
{
    return static_cast<float>(ov_time_total(&_stream->file, -1));
}

std::optional<AudioFrame> OggDecoder::Next()
{
    if (_framesInBlock == 0 && !DecodeBlock())
        return std::nullopt;
    --_framesInBlock;
    return AudioFrame(*_left++, *_right++);
}

void OggDecoder::Rewind()
{
    ov_raw_seek(&_stream->file, 0);
    // Without this, Next would first give out the rest of the block decoded before the seek.
    _framesInBlock = 0;
}

bool OggDecoder::DecodeBlock()
{
    constexpr int BlockFrames = 1024;
    float** channels = nullptr;
    const long frames = ov_read_float(&_stream->file, &channels, BlockFrames, nullptr);
    if (frames <= 0)
        return false;
    _left = channels[0];
    _right = channels[ov_info(&_stream->file, -1)->channels > 1 ? 1 : 0];
    _framesInBlock = frames;
    return true;
}

} // namespace engine
