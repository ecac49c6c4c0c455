#pragma once

#include "engine/base/signal.h"
#include "engine/base/task.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <utility>

namespace engine {

class Image;
class TheoraDecoder;

/// Plays a video of the content into an `Image`, a frame at a time as the game's time passes; the image is enabled
/// with the first frame, and each new frame's pixels go to the graphics card with the frame that draws them. A video
/// that is missing or cannot be read, at its start or later, is logged and ends, so that whoever waits for its end goes
/// on.
class VideoPlayer final : public Component {
public:
    static void Describe(Fields<VideoPlayer>& fields);

    VideoPlayer();
    ~VideoPlayer() override;

    /// Another video of the content, for the next `Play`.
    void SetVideo(std::string name) { _video = std::move(name); }
    /// From the first frame, which is shown at once.
    void Play();
    bool IsPlaying() const { return _decoder != nullptr; }
    /// The video's time shown, in seconds.
    double Seconds() const { return _seconds; }

    /// Ends at the next `Ended`.
    Task<> Finished() { return NextRaise(Ended); }

    /// The last frame has been shown for its time, or the video could not go on.
    Signal<> Ended;

private:
    void Update() override;
    bool ShowFramesDue();
    void Fail(const std::exception& error);
    void End();

    std::string _video;
    Ref<Image> _image;
    std::unique_ptr<TheoraDecoder> _decoder;
    TexturePtr _texture;
    Bitmap _frame;
    double _seconds = 0;
    /// Set when the video could not start: the end is raised at the next update, not inside `Play`.
    bool _failed = false;
};

} // namespace engine
