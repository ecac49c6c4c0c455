#include "engine/video/video_player.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/json/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/registry.h"
#include "engine/storage/byte_stream.h"
#include "engine/time/scheduler.h"
#include "engine/ui/image.h"
#include "engine/video/theora_decoder.h"
#include "engine/workers/workers.h"

#include <algorithm>
#include <utility>

namespace engine {

struct VideoPlayer::Film {
    explicit Film(std::unique_ptr<ByteStream> file) : decoder(std::move(file)) {}

    TheoraDecoder decoder;
    Bitmap next;
    /// `next` as the graphics card is sent it, copied here rather than on the main thread.
    Bitmap nextForCard;
};

REGISTER_COMPONENT(VideoPlayer);

void VideoPlayer::Describe(Fields<VideoPlayer>& fields)
{
    fields.Required("video", &VideoPlayer::_video);
    fields.Required("image", &VideoPlayer::_image);
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play()
{
    _film.reset();
    _decoding.reset();
    _framesShown = 0;
    _seconds = 0;
    _failed = false;
    try {
        auto film = std::make_shared<Film>(Assets::Current().Open(AssetKind::Video, _video));
        if (!film->decoder.Advance())
            throw VideoError("the video has no frames");
        film->decoder.WritePixels(film->next);
        // A frame is drawn at about its own size, and never repeats.
        _texture = std::make_shared<Texture>(film->next, Sampling{.repeat = false, .mipmaps = false});
        _image->SetSprite(Sprite::Of(_texture));
        _image->SetEnabled(true);
        // Read here, as the worker is about to have the decoder.
        _framesPerSecond = film->decoder.FramesPerSecond();
        _film = std::move(film);
        _framesShown = 1;
        DecodeNext();
    } catch (const std::exception& error) {
        Fail(error);
        _failed = true;
    }
}

/// Hands the next frame to a worker. Frames of one film are decoded one after another, so `next` is the worker's alone
/// until the task is done.
void VideoPlayer::DecodeNext()
{
    _decoding = Workers::Current().RunInOrder(_film.get(), [film = _film] {
        if (!film->decoder.Advance())
            return false;
        film->decoder.WritePixels(film->next);
        film->nextForCard = Texture::CopyForCard(film->next);
        return true;
    });
}

void VideoPlayer::Update()
{
    if (std::exchange(_failed, false))
        return End();
    if (!_film)
        return;

    // A frame that is late holds the film back rather than letting it skip.
    _seconds = std::min(_seconds + DeltaTime(), (_framesShown + 1) / _framesPerSecond);
    if (int(_seconds * _framesPerSecond) < _framesShown || !_decoding->IsDone())
        return;
    try {
        if (!_decoding->Result())
            return End();
    } catch (const VideoError& error) {
        Fail(error);
        return End();
    }
    // The old picture comes back for the worker to decode the frame after into.
    _texture->Replace(_film->next, std::move(_film->nextForCard));
    ++_framesShown;
    DecodeNext();
}

void VideoPlayer::Fail(const std::exception& error)
{
    Log::Error("the video \"{}\" cannot be played: {}", _video, error.what());
}

void VideoPlayer::End()
{
    _film.reset();
    _decoding.reset();
    Ended.Raise();
}

} // namespace engine
