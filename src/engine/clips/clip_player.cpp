/*
 * Plays clips on a figure by working out its whole pose anew from the rest pose. Begin chooses a
 * clip and sets up the blend, Update moves the clock, and ReachEnd tells listeners and goes on to
 * the queue. Pose then combines clip, blend and parents into _placed, which LocalBounds and Draw
 * read. The clip and skin pointers lead into _set, so they must be replaced whenever the set is.
 */
#include "engine/clips/clip_player.h"

#include "engine/render/painter.h"
#include "engine/scene/registry.h"
#include "engine/time/scheduler.h"

#include <cmath>

namespace engine {
namespace {

/// Takes `pose` back towards `from` by `share`.
void Blend(PartPose& pose, const PartPose& from, float share)
{
    for (const auto value : {&PartPose::x, &PartPose::y, &PartPose::scaleX, &PartPose::scaleY, &PartPose::alpha})
        pose.*value = Lerp(pose.*value, from.*value, share);
    // The remainder lies between -180 and 180, so the part turns the short way. With from at 350
    // and pose at 10, 340 becomes -20, and a share of 0.5 gives 0.
    pose.turn += std::remainder(from.turn - pose.turn, 360.f) * share;
}

} // namespace

REGISTER_COMPONENT(ClipPlayer);

void ClipPlayer::Describe(Fields<ClipPlayer>& fields)
{
    fields.Include<Renderer>();
    fields.Add("set", &ClipPlayer::_set);
    fields.Add("skin", &ClipPlayer::_skinName);
    fields.Add("clip", &ClipPlayer::_firstClip);
    fields.Add("loop", &ClipPlayer::_loopsFirstClip);
    fields.Add("timeScale", &ClipPlayer::_timeScale);
    fields.AfterRead(&ClipPlayer::CheckTemplate);
}

void ClipPlayer::CheckTemplate() const
{
    if (!_skinName.empty())
        GetSet().GetSkin(_skinName);
    if (!_firstClip.empty())
        GetSet().GetClip(_firstClip);
}

const ClipSet& ClipPlayer::GetSet() const
{
    if (!_set)
        throw std::logic_error("the clip player has no set");
    return *_set;
}

void ClipPlayer::OnCreated()
{
    // Its parent may have been created first, and have chosen a clip already.
    if (!_current.clip)
        Restart();
}

void ClipPlayer::SetClipSet(std::shared_ptr<const ClipSet> set)
{
    // From here _current and _queue may point into a set that is gone; Stop drops them without
    // following them. The names are cleared before it because its Pose looks up _skinName in the
    // new set.
    _set = std::move(set);
    _skinName.clear();
    _firstClip.clear();
    Stop();
}

void ClipPlayer::SetSkin(std::string name)
{
    _skin = &GetSet().GetSkin(name);
    _skinName = std::move(name);
}

void ClipPlayer::Play(std::string_view clip, Repeat repeat)
{
    // The lookup comes first, so an unknown name throws while the queue and the current clip are
    // still untouched.
    const Entry entry{&GetSet().GetClip(clip), repeat};
    _queue.clear();
    Begin(entry);
    Pose();
}

void ClipPlayer::Queue(std::string_view clip, Repeat repeat)
{
    // Once the last clip has ended, ReachEnd is not called again, and an entry put in the queue
    // would never start.
    if (!_current.clip || (_ended && _queue.empty()))
        Play(clip, repeat);
    else
        _queue.push_back({&GetSet().GetClip(clip), repeat});
}

void ClipPlayer::Stop()
{
    _queue.clear();
    // With no current clip, Begin sets up no blend, so the figure is at rest at once.
    _current = {};
    Begin({});
    Pose();
}

void ClipPlayer::Restart()
{
    Stop();
    if (!_firstClip.empty())
        Play(_firstClip, _loopsFirstClip ? Repeat::Loop : Repeat::Once);
}

void ClipPlayer::Begin(Entry entry)
{
    _mixLeft = _current.clip ? _set->mixSeconds : 0;
    // This is the pose last shown, itself perhaps half blended, so a clip that interrupts a blend
    // starts from where the figure stands.
    _mixFrom = _pose;
    _current = entry;
    _time = 0;
    _ended = false;
    ++_changes;
}

void ClipPlayer::Update()
{
    // A clip shorter than the blend ends before it, and the pose must still move until the blend
    // is over.
    if (!_current.clip || (_ended && _mixLeft <= 0))
        return;

    const float seconds = DeltaTime() * _timeScale;
    _time += seconds;
    _mixLeft -= seconds;
    if (!_ended && _time >= _current.clip->seconds)
        ReachEnd();
    Pose();
}

void ClipPlayer::ReachEnd()
{
    // The set is held because the name that listeners hear is its own, and one of them may change sets.
    const std::shared_ptr<const ClipSet> set = _set;
    const Clip& clip = *_current.clip;
    // With a clip of 2 seconds and _time at 4.5, 0.5 is carried over, and Completed is raised once
    // for both loops.
    const float leftOver = clip.seconds > 0 ? std::fmod(_time, clip.seconds) : 0;
    _ended = _current.repeat == Repeat::Once;
    Pose();

    const unsigned changes = _changes;
    Completed.Raise(clip.name);
    // A listener has begun or stopped a clip, and going on would overwrite its choice.
    if (changes != _changes)
        return;

    // A looping clip gives way here as well, at the end of its loop. Begin clears _ended, so the
    // next clip starts at leftOver.
    if (!_queue.empty()) {
        Begin(_queue.front());
        _queue.pop_front();
    }
    if (!_ended)
        _time = leftOver;
}

void ClipPlayer::Pose()
{
    if (!_set)
        return _placed.clear();

    _skin = &_set->GetSkin(_skinName);
    _pose = _set->restPose;
    if (_current.clip)
        _current.clip->Apply(_time, _pose);

    _placed.resize(_pose.size());
    // In this order _placed[parent] is already that of the present pose when a child multiplies by
    // it.
    for (const int index : _set->parentsFirst) {
        PartPose& pose = _pose[index];
        // _mixLeft starts at mixSeconds, so the divisor is above 0 here. The share falls from 1 to
        // 0; sprites are not blended but change at once.
        if (_mixLeft > 0)
            Blend(pose, _mixFrom[index], ApplyEase(Ease::InOutSine, _mixLeft / _set->mixSeconds));

        const int parent = _set->parts[index].parent;
        const PlacedPart above = parent < 0 ? PlacedPart{{}, 1} : _placed[parent];
        _placed[index] = {above.placement * Affine::Placing({pose.x, pose.y}, pose.turn, {pose.scaleX, pose.scaleY}),
                          above.alpha * pose.alpha};
    }
}

const Sprite* ClipPlayer::SpriteOf(std::size_t part) const
{
    return _pose[part].sprite < 0 || _placed[part].alpha <= 0 ? nullptr : (*_skin)[_pose[part].sprite].get();
}

Rect ClipPlayer::LocalBounds() const
{
    Rect bounds;
    for (std::size_t i = 0; i < _placed.size(); ++i)
        if (const Sprite* sprite = SpriteOf(i))
            bounds = bounds.Joined(_placed[i].placement.Bounds(sprite->Bounds()));
    return bounds;
}

void ClipPlayer::Draw(Painter& painter)
{
    for (std::size_t i = 0; i < _placed.size(); ++i) {
        if (const Sprite* sprite = SpriteOf(i)) {
            const ClipSet::Part& part = _set->parts[i];
            painter.SetGlow(part.glow ? 1 : 0);
            painter.DrawSprite(*sprite, _placed[i].placement, GetColor() * part.color * Color{.a = _placed[i].alpha});
        }
    }
}

} // namespace engine
