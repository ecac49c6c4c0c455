#include "engine/video/theora_decoder.h"

#include "engine/storage/byte_stream.h"
#include "engine/storage/file_system.h"

#include <fmt/format.h>
#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace engine {
namespace {

/// Larger pictures are refused rather than allocated, whatever a file claims.
constexpr std::uint32_t MaxSide = 4096;
/// How much of the file is read at a time: a few frames of the content's films.
constexpr std::size_t ReadBytes = 64 * 1024;

std::string TooLarge()
{
    return fmt::format("the file holds more than {} bytes", TheoraDecoder::MaxFileBytes);
}

std::uint8_t Clamp(int value)
{
    return std::uint8_t(std::clamp(value, 0, 255));
}

/// Studio-range YCbCr of Rec. 601, which Theora's colour spaces share, in fixed point with 8 fractional bits.
Pixel ToRgb(int luma, int blue, int red)
{
    const int y = 298 * (luma - 16) + 128;
    const int cb = blue - 128;
    const int cr = red - 128;
    return {Clamp((y + 409 * cr) >> 8), Clamp((y - 100 * cb - 208 * cr) >> 8), Clamp((y + 516 * cb) >> 8), 255};
}

} // namespace

struct TheoraDecoder::Streams {
    explicit Streams(std::unique_ptr<ByteStream> source) : file(std::move(source))
    {
        if (file->Size() > MaxFileBytes)
            throw VideoError(TooLarge());
        ogg_sync_init(&sync);
        th_info_init(&info);
        th_comment_init(&comment);
    }

    ~Streams()
    {
        if (decoder)
            th_decode_free(decoder);
        if (setup)
            th_setup_free(setup);
        if (hasVideo)
            ogg_stream_clear(&video);
        th_comment_clear(&comment);
        th_info_clear(&info);
        ogg_sync_clear(&sync);
    }

    Streams(const Streams&) = delete;
    Streams& operator=(const Streams&) = delete;

    /// False at the end of the file. Bytes between pages that belong to none are passed over.
    bool NextPage(ogg_page& page)
    {
        for (;;) {
            const int result = ogg_sync_pageout(&sync, &page);
            if (result == 1)
                return true;
            if (result == 0 && !ReadMore())
                return false;
        }
    }

    /// Hands the next piece of the file to the page finder, which keeps only what it has not yet cut into pages.
    /// False at the end of the file.
    bool ReadMore()
    {
        char* buffer = ogg_sync_buffer(&sync, long(ReadBytes));
        if (!buffer)
            throw VideoError("the video's pages cannot be held");
        std::size_t count = 0;
        try {
            count = file->Read({buffer, ReadBytes});
        } catch (const FileError& error) {
            throw VideoError(error.what());
        }
        // The size was checked at the start, but a file can grow while it is read.
        bytesRead += count;
        if (bytesRead > MaxFileBytes)
            throw VideoError(TooLarge());
        ogg_sync_wrote(&sync, long(count));
        return count > 0;
    }

    /// Takes the stream that a first page begins when it is a Theora video.
    void Probe(ogg_page& page)
    {
        ogg_stream_state stream;
        ogg_stream_init(&stream, ogg_page_serialno(&page));
        ogg_packet first;
        if (ogg_stream_pagein(&stream, &page) == 0 && ogg_stream_packetout(&stream, &first) == 1 &&
            th_decode_headerin(&info, &comment, &setup, &first) > 0) {
            video = stream;
            hasVideo = true;
            return;
        }
        ogg_stream_clear(&stream);
    }

    /// Reads the headers up to the first frame's packet, which is left in `packet` for the first decoding.
    void ReadHeaders()
    {
        ogg_page page;
        for (;;) {
            if (hasVideo) {
                const int got = ogg_stream_packetout(&video, &packet);
                if (got < 0)
                    throw VideoError("the video's headers are broken off");
                if (got == 1) {
                    const int result = th_decode_headerin(&info, &comment, &setup, &packet);
                    if (result < 0)
                        throw VideoError("the video's headers are damaged");
                    if (result == 0)
                        return StartDecoding();
                    continue;
                }
            }
            if (!NextPage(page))
                throw VideoError(hasVideo ? "the file ends before the video's first frame"
                                          : "the file holds no Theora video");
            if (!hasVideo && ogg_page_bos(&page))
                Probe(page);
            else if (hasVideo)
                ogg_stream_pagein(&video, &page);
        }
    }

    void StartDecoding()
    {
        if (info.pic_width == 0 || info.pic_height == 0 || info.pic_width > MaxSide || info.pic_height > MaxSide ||
            info.pic_x + info.pic_width > info.frame_width || info.pic_y + info.pic_height > info.frame_height)
            throw VideoError("the video's picture size is impossible");
        if (info.fps_numerator == 0 || info.fps_denominator == 0)
            throw VideoError("the video has no frame rate");
        decoder = th_decode_alloc(&info, setup);
        if (!decoder)
            throw VideoError("the video's headers are incomplete");
        packetPending = true;
    }

    std::unique_ptr<ByteStream> file;
    std::uintmax_t bytesRead = 0;
    ogg_sync_state sync{};
    ogg_stream_state video{};
    bool hasVideo = false;
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    ogg_packet packet{};
    /// A packet read but not yet decoded.
    bool packetPending = false;
};

TheoraDecoder::TheoraDecoder(std::unique_ptr<ByteStream> file) : _streams(std::make_unique<Streams>(std::move(file)))
{
    _streams->ReadHeaders();
}

TheoraDecoder::~TheoraDecoder() = default;

glm::ivec2 TheoraDecoder::Size() const
{
    return {int(_streams->info.pic_width), int(_streams->info.pic_height)};
}

double TheoraDecoder::FramesPerSecond() const
{
    return double(_streams->info.fps_numerator) / _streams->info.fps_denominator;
}

bool TheoraDecoder::ReadPacket()
{
    Streams& streams = *_streams;
    ogg_page page;
    for (;;) {
        const int got = ogg_stream_packetout(&streams.video, &streams.packet);
        if (got == 1)
            return true;
        if (got < 0)
            throw VideoError(fmt::format("the video is broken off after frame {}", _framesDecoded));
        // Whatever follows the video's last page, another stream or any bytes at all, is left unread.
        if (streams.video.e_o_s || !streams.NextPage(page))
            return false;
        // Pages of other streams are refused by their serial number.
        ogg_stream_pagein(&streams.video, &page);
    }
}

bool TheoraDecoder::Advance()
{
    Streams& streams = *_streams;
    if (!std::exchange(streams.packetPending, false) && !ReadPacket())
        return false;
    ogg_int64_t granule = 0;
    const int result = th_decode_packetin(streams.decoder, &streams.packet, &granule);
    // An empty packet repeats the frame before it.
    if (result != 0 && result != TH_DUPFRAME)
        throw VideoError(fmt::format("frame {} of the video is damaged", _framesDecoded + 1));
    ++_framesDecoded;
    return true;
}

void TheoraDecoder::WritePixels(Bitmap& into) const
{
    const th_info& info = _streams->info;
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(_streams->decoder, planes);

    // 4:2:0 halves the chroma planes both ways, 4:2:2 across only, and 4:4:4 not at all.
    const int shiftX = (info.pixel_fmt & 1) ? 0 : 1;
    const int shiftY = (info.pixel_fmt & 2) ? 0 : 1;
    const glm::ivec2 size = Size();
    if (into.Size() != size)
        into = Bitmap(size);

    std::uint8_t* out = into.Bytes().data();
    for (int row = 0; row < size.y; ++row) {
        const int y = int(info.pic_y) + row;
        const std::uint8_t* luma = planes[0].data + std::ptrdiff_t(y) * planes[0].stride + info.pic_x;
        const std::uint8_t* blue = planes[1].data + std::ptrdiff_t(y >> shiftY) * planes[1].stride;
        const std::uint8_t* red = planes[2].data + std::ptrdiff_t(y >> shiftY) * planes[2].stride;
        for (int column = 0; column < size.x; ++column, out += 4) {
            const int x = (int(info.pic_x) + column) >> shiftX;
            const Pixel pixel = ToRgb(luma[column], blue[x], red[x]);
            std::memcpy(out, &pixel, 4);
        }
    }
}

} // namespace engine
