/*
 * Turns RGB pictures into YCbCr planes and encodes them as a Theora video in an Ogg container,
 * held in a string. The encoder writes the stream's headers when it is built; each frame is then
 * copied into padded planes, encoded into packets, and gathered into pages that are appended to
 * the string. The public writer runs one frame behind its caller, so that the final frame can be
 * passed on with the end mark. Finish comes once, after the last Add, because it moves the string
 * out.
 */
#include "pipeline/video/theora_writer.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace pipeline {
namespace {

/// Theora codes pictures in blocks of 16 pixels; the frame is padded up to them.
constexpr int Block = 16;
/// A frame that starts afresh at least this often, so that a damaged stretch does not last.
constexpr int KeyframeGranuleShift = 6;

// Integer division drops the remainder: 50 gives 65 / 16 = 4 blocks, so 64, while 48 gives 63 / 16
// = 3 and stays 48.
int RoundUp(int value)
{
    return (value + Block - 1) / Block * Block;
}

// Rounds, then clamps before narrowing, since a value outside 0 to 255 would otherwise wrap round.
std::uint8_t Byte(double value)
{
    return std::uint8_t(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

// Expects at least width * height * 3 values in rgb, which is not checked.
YuvFrame YuvFrame::FromRgb(int width, int height, const std::vector<float>& rgb)
{
    YuvFrame frame{width, height};
    frame.luma.resize(std::size_t(width) * height);
    frame.blue.resize(std::size_t(width / 2) * (height / 2));
    frame.red.resize(frame.blue.size());
    const auto at = [&](int x, int y, int channel) { return double(rgb[(std::size_t(y) * width + x) * 3 + channel]); };
    // Black gives 16 and white 16 + 219.859 * 255 / 256, which rounds to 235: the studio range of
    // luma.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            frame.luma[std::size_t(y) * width + x] =
                Byte(16 + (65.738 * at(x, y, 0) + 129.057 * at(x, y, 1) + 25.064 * at(x, y, 2)) / 256);
    for (int y = 0; y < height / 2; ++y) {
        for (int x = 0; x < width / 2; ++x) {
            double r = 0, g = 0, b = 0;
            // Each colour sample is the mean of a square of 2 by 2 pixels. An odd width or height
            // would leave its last column or row out of the colour planes.
            for (const auto [dx, dy] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
                r += at(2 * x + dx, 2 * y + dy, 0) / 4;
                g += at(2 * x + dx, 2 * y + dy, 1) / 4;
                b += at(2 * x + dx, 2 * y + dy, 2) / 4;
            }
            const std::size_t index = std::size_t(y) * (width / 2) + x;
            // Greys come to 128, as each row of factors adds up to zero; pure blue gives 128 + 112
            // = 240 here.
            frame.blue[index] = Byte(128 + (-37.945 * r - 74.494 * g + 112.439 * b) / 256);
            frame.red[index] = Byte(128 + (112.439 * r - 94.154 * g - 18.285 * b) / 256);
        }
    }
    return frame;
}

// Owns the Theora context, the Ogg stream and the bytes written so far. The context and the stream
// are freed by hand, so copying is ruled out.
struct TheoraWriter::Encoder {
    explicit Encoder(const Settings& settings) : settings(settings)
    {
        th_info info;
        th_info_init(&info);
        // The coded frame is the padded size and the picture its visible part at offset 0, where
        // Add copies it. A picture of 100 by 50 is coded as 112 by 64.
        info.frame_width = RoundUp(settings.width);
        info.frame_height = RoundUp(settings.height);
        info.pic_width = settings.width;
        info.pic_height = settings.height;
        info.pic_x = 0;
        info.pic_y = 0;
        info.fps_numerator = settings.framesPerSecond;
        info.fps_denominator = 1;
        info.aspect_numerator = 1;
        info.aspect_denominator = 1;
        info.colorspace = TH_CS_UNSPECIFIED;
        info.pixel_fmt = TH_PF_420;
        // A target of 0 leaves the rate open, so the quality setting governs the size.
        info.target_bitrate = 0;
        info.quality = settings.quality;
        // A shift of 6 leaves room to count 2^6 = 64 frames from one keyframe to the next.
        info.keyframe_granule_shift = KeyframeGranuleShift;
        context = th_encode_alloc(&info);
        th_info_clear(&info);
        if (!context)
            throw std::runtime_error("the video encoder refuses these settings");
        // The fastest of its ways costs little at this size, and keeps the build quick.
        int fastest = 0;
        th_encode_ctl(context, TH_ENCCTL_GET_SPLEVEL_MAX, &fastest, sizeof fastest);
        th_encode_ctl(context, TH_ENCCTL_SET_SPLEVEL, &fastest, sizeof fastest);

        ogg_stream_init(&stream, 1);
        th_comment comment;
        th_comment_init(&comment);
        ogg_packet packet;
        // All the headers must be taken out before the first frame goes in.
        while (th_encode_flushheader(context, &comment, &packet) > 0) {
            ogg_stream_packetin(&stream, &packet);
            // The first header has a page of its own, so that a reader knows the stream at once.
            if (packet.b_o_s)
                Flush();
        }
        th_comment_clear(&comment);
        // Ends the page of the remaining headers, so that the first video data begins on a new
        // one, as Theora in Ogg requires.
        Flush();

        const int paddedWidth = RoundUp(settings.width), paddedHeight = RoundUp(settings.height);
        // Black in studio range: 16 for luma and 128 for both colours. Add overwrites only the
        // picture's area, so the margin keeps these values for the whole film.
        padded[0].assign(std::size_t(paddedWidth) * paddedHeight, 16);
        padded[1].assign(std::size_t(paddedWidth / 2) * (paddedHeight / 2), 128);
        padded[2].assign(padded[1].size(), 128);
    }

    ~Encoder()
    {
        th_encode_free(context);
        ogg_stream_clear(&stream);
    }

    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Copies the page at once, since its pointers lead into the stream's own buffers, which later
    // calls reuse.
    void Write(const ogg_page& page)
    {
        file.append(reinterpret_cast<const char*>(page.header), std::size_t(page.header_len));
        file.append(reinterpret_cast<const char*>(page.body), std::size_t(page.body_len));
    }

    // Forces out what the stream holds even if it does not fill a page, unlike the loop at the end
    // of Add.
    void Flush()
    {
        ogg_page page;
        while (ogg_stream_flush(&stream, &page) > 0)
            Write(page);
    }

    void Add(const YuvFrame& frame, bool last)
    {
        if (frame.width != settings.width || frame.height != settings.height)
            throw std::logic_error("every frame of a film has its size");
        const int paddedWidth = RoundUp(settings.width);
        const std::vector<std::uint8_t>* planes[] = {&frame.luma, &frame.blue, &frame.red};
        th_ycbcr_buffer buffer;
        for (int plane = 0; plane < 3; ++plane) {
            // The colour planes are half as wide and high, so every size below is shifted by one
            // for them.
            const int shift = plane == 0 ? 0 : 1;
            const int width = settings.width >> shift, height = settings.height >> shift;
            const int stride = paddedWidth >> shift;
            // Source rows are packed tightly while the target's lie a stride apart, so each row is
            // copied by itself.
            for (int row = 0; row < height; ++row)
                std::copy_n(planes[plane]->data() + std::size_t(row) * width, width,
                            padded[plane].data() + std::size_t(row) * stride);
            buffer[plane] = {stride, RoundUp(settings.height) >> shift, stride, padded[plane].data()};
        }
        if (th_encode_ycbcr_in(context, buffer) != 0)
            throw std::runtime_error("the video encoder refuses a frame");

        ogg_packet packet;
        // Packets are drained after each frame; `last` marks the final one as the end of the
        // stream.
        while (th_encode_packetout(context, last, &packet) > 0)
            ogg_stream_packetin(&stream, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream, &page) > 0)
            Write(page);
    }

    Settings settings;
    th_enc_ctx* context = nullptr;
    ogg_stream_state stream{};
    std::vector<std::uint8_t> padded[3];
    std::string file;
};

TheoraWriter::TheoraWriter(const Settings& settings) : _encoder(std::make_unique<Encoder>(settings)) {}

TheoraWriter::~TheoraWriter() = default;

// Encodes the frame from the call before and keeps a copy of this one. A frame of the wrong size
// therefore throws only on the next Add or in Finish.
void TheoraWriter::Add(const YuvFrame& frame)
{
    if (_pending)
        _encoder->Add(*_pending, false);
    _pending = std::make_unique<YuvFrame>(frame);
}

// With no frame added, the result holds the headers alone.
std::string TheoraWriter::Finish()
{
    if (_pending)
        _encoder->Add(*std::exchange(_pending, nullptr), true);
    _encoder->Flush();
    return std::move(_encoder->file);
}

} // namespace pipeline
