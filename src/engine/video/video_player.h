#pragma once

#include "engine/base/signal.h"
#include "engine/base/task.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {

class Image;
class TheoraDecoder;

/// Plays a video of the content into an `Image`, a frame at a time as the game's time passes. Each frame is read from
/// the file, decoded, converted and copied as the graphics card is sent it on a worker while the one before it shows,
/// so the main thread only exchanges it for the texture's picture, and the copy goes to the card with the frame that
/// draws it. The image is enabled with
/// the first frame. A video that is missing or cannot be read, at its start or later, is logged and ends, so that
/// whoever waits for its end goes on.
class VideoPlayer final : public Component {
public:
    static void Describe(Fields<VideoPlayer>& fields);

    VideoPlayer();
    ~VideoPlayer() override;

    /// Another video of the content, for the next `Play`.
    void SetVideo(std::string name) { _video = std::move(name); }
    /// From the first frame, which is shown at once.
    void Play();
    bool IsPlaying() const { return _film != nullptr; }
    /// The video's time shown, in seconds.
    double Seconds() const { return _seconds; }

    /// Ends at the next `Ended`.
    Task<> Finished() { return NextRaise(Ended); }

    /// The last frame has been shown for its time, or the video could not go on.
    Signal<> Ended;

private:
    /// What a worker may touch while it decodes: it holds this too, so that a player destroyed meanwhile leaves it
    /// whole.
    struct Film;

    void Update() override;
    void DecodeNext();
    void Fail(const std::exception& error);
    void End();

    std::string _video;
    Ref<Image> _image;
    std::shared_ptr<Film> _film;
    /// The next frame's decoding: true once it is in `Film::next`, false past the last frame.
    std::optional<Task<bool>> _decoding;
    TexturePtr _texture;
    double _framesPerSecond = 1;
    int _framesShown = 0;
    double _seconds = 0;
    /// Set when the video could not start: the end is raised at the next update, not inside `Play`.
    bool _failed = false;
};

} // namespace engine
