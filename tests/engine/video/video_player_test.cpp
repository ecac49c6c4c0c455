// The films of the content: decoding them, playing them on the game's clock, and what a broken one does.
#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "engine/storage/byte_stream.h"
#include "engine/storage/file_system.h"
#include "engine/ui/image.h"
#include "engine/video/theora_decoder.h"
#include "engine/video/video_player.h"
#include "support/core/temporary_folder.h"
#include "support/engine/interface_fixture.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

std::string Intro()
{
    return Assets::Current().Read(AssetKind::Video, "intro");
}

// The decoder owns the stream, and the stream owns the bytes, so the result can be returned and
// outlive the argument.
TheoraDecoder Decode(std::string bytes)
{
    return TheoraDecoder(std::make_unique<MemoryStream>(std::move(bytes)));
}

/// Adds up what a reader has taken from the stream that it wraps.
class CountedStream final : public ByteStream {
public:
    // The count lives with the caller, because the decoder takes the stream away. It has to
    // outlive the decoder, so the tests declare it first.
    CountedStream(std::unique_ptr<ByteStream> stream, std::uintmax_t& taken) : _stream(std::move(stream)), _taken(taken)
    {
    }

    std::uintmax_t Size() const override { return _stream->Size(); }
    std::size_t Read(std::span<char> into) override
    {
        const std::size_t count = _stream->Read(into);
        // Adds what was delivered and not what was asked for, so that short reads at the end of a
        // file do not inflate the sum.
        _taken += count;
        return count;
    }

private:
    std::unique_ptr<ByteStream> _stream;
    std::uintmax_t& _taken;
};

/// Says it is small, and never ends.
class EndlessStream final : public ByteStream {
public:
    // A size of 0 gets past a check made before reading, so the limit has to be noticed during the
    // reading itself.
    std::uintmax_t Size() const override { return 0; }
    std::size_t Read(std::span<char> into) override
    {
        std::ranges::fill(into, 'x');
        return into.size();
    }
};

/// How far apart two pictures are, on average over all channels.
double Difference(const Bitmap& a, const Bitmap& b)
{
    double sum = 0;
    // Both pictures must have the same size and not be empty: the index runs over the first one's
    // bytes alone, and their number is the divisor. The casts allow a negative difference before
    // abs.
    for (std::size_t index = 0; index < a.Bytes().size(); ++index)
        sum += std::abs(int(a.Bytes()[index]) - int(b.Bytes()[index]));
    return sum / double(a.Bytes().size());
}

/// The shipped introduction's frames.
constexpr glm::ivec2 IntroSize{1280, 720};

class VideoTest : public testing::Test {
protected:
    // The tests do not name the driver; it stands for the length of each of them while they read
    // through Assets::Current().
    support::EngineDriver driver;
};

TEST_F(VideoTest, TheIntroDecodesFrameByFrameIntoOpaquePicturesThatMove)
{
    TheoraDecoder decoder(Assets::Current().Open(AssetKind::Video, "intro"));
    EXPECT_EQ(decoder.Size(), IntroSize);
    EXPECT_EQ(decoder.FramesPerSecond(), 24);

    Bitmap first, frame;
    ASSERT_TRUE(decoder.Advance());
    decoder.WritePixels(first);
    ASSERT_EQ(first.Size(), IntroSize);
    // Samples 19 pixels of the bottom row, enough to see that the picture is written down to its
    // last line and opaque there.
    for (int x = 0; x < IntroSize.x; x += 71)
        EXPECT_EQ(first.At(x, IntroSize.y - 1).a, 255);
    // Runs to the end of the film but copies the pixels only once, at frame 24, which is one
    // second in.
    while (decoder.Advance())
        if (decoder.FramesDecoded() == 24)
            decoder.WritePixels(frame);
    EXPECT_EQ(decoder.FramesDecoded(), 12 * 24);
    EXPECT_GT(Difference(first, frame), 4) << "a second into the film, the view has glided on";
}

TEST_F(VideoTest, BrokenFilesAreRefusedOrEndWithAnError)
{
    const std::string intro = Intro();
    std::string damaged = intro;
    // Past the headers, every byte of a stretch spoiled: those pages fail their checksums and leave a hole.
    for (std::size_t index = intro.size() / 2; index < intro.size() / 2 + 20000; ++index)
        damaged[index] = char(damaged[index] ^ 0x5a);

    struct Case {
        const char* what;
        std::string bytes;
        const char* refusal;
    };
    const Case refused[] = {
        {"nothing", "", "holds no Theora video"},
        {"no Ogg at all", std::string(5000, 'x'), "holds no Theora video"},
        {"a sound", Assets::Current().Read(AssetKind::Sound, Assets::Current().Names(AssetKind::Sound).front()),
         "holds no Theora video"},
        {"headers cut short", intro.substr(0, 2000), "ends before the video's first frame"},
    };
    for (const Case& broken : refused) {
        try {
            // The constructor itself has to throw, since it reads up to the first frame. The
            // failure below it is reached only when the bytes were accepted.
            TheoraDecoder decoder = Decode(broken.bytes);
            ADD_FAILURE() << broken.what << " was read as a video";
        } catch (const VideoError& error) {
            EXPECT_NE(std::string(error.what()).find(broken.refusal), std::string::npos) << broken.what;
        }
    }

    // Unlike a hole, a missing end is no error: Advance returns false earlier than it would for
    // the whole film of 288 frames.
    TheoraDecoder cut = Decode(intro.substr(0, intro.size() / 2));
    while (cut.Advance()) {
    }
    EXPECT_LT(cut.FramesDecoded(), 12 * 24) << "a film cut short ends early";
    EXPECT_GT(cut.FramesDecoded(), 24);

    // Constructed outside the expectation, because the headers are intact; the error may come only
    // from Advance, when it reaches the hole.
    TheoraDecoder holed = Decode(damaged);
    EXPECT_THROW(
        {
            while (holed.Advance()) {
            }
        },
        VideoError);
}

TEST_F(VideoTest, AFilmIsReadAsItsFramesNeedItAndNoFurtherThanItsLastPage)
{
    // The intro, followed by far more bytes than it holds, left unwritten so that they take no disk.
    const support::TemporaryFolder folder;
    const std::filesystem::path file = folder / "long.ogv";
    const std::string intro = Intro();
    FileSystem().Write(file, intro);
    // Adds 48 MiB. The whole must stay within the decoder's size limit, or the film would be
    // refused before a frame is decoded.
    std::filesystem::resize_file(file, intro.size() + (std::uintmax_t(48) << 20));

    std::uintmax_t taken = 0;
    TheoraDecoder decoder(std::make_unique<CountedStream>(std::make_unique<FileStream>(file), taken));
    // Constructing the decoder may take only the beginning, so this has to be checked before the
    // first Advance.
    EXPECT_LT(taken, intro.size() / 16) << "the headers are at the start";
    while (decoder.FramesDecoded() < 24)
        ASSERT_TRUE(decoder.Advance());
    EXPECT_LT(taken, intro.size() / 4) << "a second of twelve";
    while (decoder.Advance()) {
    }
    EXPECT_EQ(decoder.FramesDecoded(), 12 * 24);
    // All of the film has been taken, and at most 1 MiB beyond it, which leaves room for reading
    // in blocks.
    EXPECT_GE(taken, intro.size());
    EXPECT_LT(taken, intro.size() + (std::uintmax_t(1) << 20)) << "what follows the film is not read";
}

TEST_F(VideoTest, AFileLargerThanAnyFilmIsRefusedBeforeItIsRead)
{
    const support::TemporaryFolder folder;
    const std::filesystem::path huge = folder / "huge.ogv";
    FileSystem().Write(huge, Intro());
    // One byte over the limit, the smallest file that must be refused.
    std::filesystem::resize_file(huge, TheoraDecoder::MaxFileBytes + 1);

    std::uintmax_t taken = 0;
    // The matcher calls the lambda itself to catch what it throws. The number in the message is
    // the limit, 64 * 1024 * 1024.
    EXPECT_THAT(
        [&] {
            const TheoraDecoder decoder(std::make_unique<CountedStream>(std::make_unique<FileStream>(huge), taken));
        },
        testing::ThrowsMessage<VideoError>(testing::HasSubstr("holds more than 67108864 bytes")));
    // The refusal rests on the reported size, so not a single byte was read.
    EXPECT_EQ(taken, 0u);
    EXPECT_THAT([] { const TheoraDecoder decoder(std::make_unique<EndlessStream>()); },
                testing::ThrowsMessage<VideoError>(testing::HasSubstr("holds more than 67108864 bytes")))
        << "nor read past the cap when it grows";
}

class VideoPlayerTest : public support::InterfaceFixture {
protected:
    // Members are initialised before this body runs, so the player is already bound to the node
    // when the handler is connected.
    VideoPlayerTest()
    {
        player.Ended.Connect([this] { ++ended; });
    }

    // The order of the members matters: the image and the player are taken from this node. The
    // image starts disabled, and the "." makes the player show its film on the node it sits on.
    Node& film = *BuildCanvas(R"([{"name": "Film", "anchor": "stretch", "Image": {"enabled": false},
                                  "VideoPlayer": {"video": "intro", "image": "."}}])")
                      .GetNode()
                      .Find("Film");
    Image& image = film.Require<Image>();
    VideoPlayer& player = film.Require<VideoPlayer>();
    int ended = 0;
};

TEST_F(VideoPlayerTest, ShowsTheFrameThatTheClockHasReachedAndEndsOnceAfterTheLast)
{
    player.Play();
    // No frame has been stepped yet: Play itself enables the image and gives it a picture of the
    // film's size.
    EXPECT_TRUE(image.IsEnabled());
    ASSERT_TRUE(image.GetSprite());
    EXPECT_EQ(image.GetSprite()->texture->Size(), IntroSize);

    Advance(6);
    // The tolerance is a little more than one frame, 1 / 24 = 0.042 seconds.
    EXPECT_NEAR(player.Seconds(), 6, 0.05);
    EXPECT_TRUE(player.IsPlaying());
    // Stops at 11.9 of the film's 12 seconds, just before the end; the next 0.2 pass it.
    Advance(5.9);
    EXPECT_EQ(ended, 0);
    Advance(0.2);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(player.IsPlaying());
    // Time goes on after the end, and the signal must not be raised again.
    Advance(1);
    EXPECT_EQ(ended, 1);
}

TEST_F(VideoPlayerTest, AMissingVideoIsLoggedAndEndsAtTheNextFrame)
{
    // Announced before the player runs, so that the error it logs counts as expected.
    Errors().Expect("the video \"gone\" cannot be played");
    player.SetVideo("gone");
    player.Play();
    EXPECT_EQ(ended, 0) << "not while whoever started it is still setting up";
    EXPECT_FALSE(image.IsEnabled());
    // The end is raised from the next frame and not from within Play, so a caller waiting for it
    // is released even though no film was shown.
    Step();
    EXPECT_EQ(ended, 1);
    Advance(1);
    EXPECT_EQ(ended, 1);
}

} // namespace
} // namespace engine
