#pragma once

#include "engine/base/signal.h"
#include "engine/clips/clip_set.h"
#include "engine/render/renderer.h"

#include <deque>

namespace engine {

enum class Repeat { Once, Loop };

/// Shows a figure of sprite parts, on the board or in the interface, and plays its clips one after another. A clip
/// that has ended holds its last pose. Naming a clip or a skin that the set lacks throws.
class ClipPlayer final : public Renderer {
public:
    static void Describe(Fields<ClipPlayer>& fields);

    /// Changes to another figure, at rest and in its plain skin.
    void SetClipSet(std::shared_ptr<const ClipSet> set);
    void SetSkin(std::string name);

    float TimeScale() const { return _timeScale; }
    /// 0 freezes the figure.
    void SetTimeScale(float scale) { _timeScale = std::max(scale, 0.f); }

    /// Blends into a clip now, and forgets those that were queued.
    void Play(std::string_view clip, Repeat repeat = Repeat::Once);

    /// Plays a clip when those before it have ended, or finished a loop.
    void Queue(std::string_view clip, Repeat repeat = Repeat::Once);

    /// Back to the rest pose, with nothing queued.
    void Stop();

    /// Starts afresh with the clip that the template names, if any.
    void Restart();

    bool HasClip(std::string_view clip) const { return _set && _set->clips.contains(clip); }
    float SecondsOf(std::string_view clip) const { return GetSet().GetClip(clip).seconds; }

    /// The clip that plays or holds its last pose; empty and 0 when there is none.
    std::string_view CurrentClip() const { return _current.clip ? std::string_view(_current.clip->name) : ""; }
    float CurrentSeconds() const { return _current.clip ? _current.clip->seconds : 0; }

    /// Ends at the next `Completed`.
    Task<> Finished() { return NextRaise(Completed); }

    /// A clip has reached its end; a looping one does at every loop.
    Signal<std::string_view> Completed;

    Rect LocalBounds() const override;
    void Draw(Painter& painter) override;

private:
    struct Entry {
        const Clip* clip = nullptr;
        Repeat repeat = Repeat::Once;
    };

    struct PlacedPart {
        Affine placement;
        float alpha;
    };

    void OnCreated() override;
    void Update() override;

    const ClipSet& GetSet() const;
    void CheckTemplate() const;
    void Begin(Entry entry);
    void ReachEnd();
    void Pose();
    const Sprite* SpriteOf(std::size_t part) const;

    std::shared_ptr<const ClipSet> _set;
    std::string _skinName;
    std::string _firstClip;
    bool _loopsFirstClip = false;
    float _timeScale = 1;

    Entry _current;
    std::deque<Entry> _queue;
    float _time = 0;
    bool _ended = false;
    /// Counts the changes of clip, to tell whether a listener made one.
    unsigned _changes = 0;
    float _mixLeft = 0;
    std::vector<PartPose> _mixFrom;
    std::vector<PartPose> _pose;
    std::vector<PlacedPart> _placed;
    const ClipSet::Skin* _skin = nullptr;
};

} // namespace engine
