#include "engine/video/video_player.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/json/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/registry.h"
#include "engine/time/scheduler.h"
#include "engine/ui/image.h"
#include "engine/video/theora_decoder.h"

#include <algorithm>

namespace engine {
namespace {

/// After a long frame the film slows rather than decode more than this many frames in one.
constexpr int MaxFramesPerUpdate = 3;

} // namespace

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
    _decoder.reset();
    _seconds = 0;
    _failed = false;
    try {
        auto decoder = std::make_unique<TheoraDecoder>(Assets::Current().Read(AssetKind::Video, _video));
        if (!decoder->Advance())
            throw VideoError("the video has no frames");
        decoder->WritePixels(_frame);
        // A frame is drawn at about its own size, and never repeats.
        _texture = std::make_shared<Texture>(_frame, Sampling{.repeat = false, .mipmaps = false});
        _image->SetSprite(Sprite::Of(_texture));
        _image->SetEnabled(true);
        _decoder = std::move(decoder);
    } catch (const std::exception& error) {
        Fail(error);
        _failed = true;
    }
}

void VideoPlayer::Update()
{
    if (std::exchange(_failed, false))
        return End();
    if (!_decoder)
        return;

    _seconds += DeltaTime();
    try {
        if (!ShowFramesDue())
            End();
    } catch (const VideoError& error) {
        Fail(error);
        End();
    }
}

/// Decodes up to the frame that the time has reached, and shows that one. False once the last frame's time is over.
bool VideoPlayer::ShowFramesDue()
{
    const double framesPerSecond = _decoder->FramesPerSecond();
    const int due = int(_seconds * framesPerSecond) + 1;
    int decoded = 0;
    while (_decoder->FramesDecoded() < due) {
        if (decoded == MaxFramesPerUpdate) {
            _seconds = (_decoder->FramesDecoded() - 1) / framesPerSecond;
            break;
        }
        if (!_decoder->Advance())
            return false;
        ++decoded;
    }
    if (decoded > 0) {
        _decoder->WritePixels(_frame);
        _texture->Paste(_frame, {0, 0});
    }
    return true;
}

void VideoPlayer::Fail(const std::exception& error)
{
    Log::Error("the video \"{}\" cannot be played: {}", _video, error.what());
}

void VideoPlayer::End()
{
    _decoder.reset();
    Ended.Raise();
}

} // namespace engine
