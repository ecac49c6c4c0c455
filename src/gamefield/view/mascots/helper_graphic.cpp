/*
 * Plays the companion's clips in answer to its data, to taps and to the win. Init picks the skin,
 * plays the entrance and connects to two signals of the helper data, whose handlers start Collect
 * and ThrowChip. These routines wait for the delay they are given, play a clip once and queue a
 * looping idle behind it. The choice of clips depends on the kind of chip the companion generates
 * and on how full it is. No state variable is kept: the name of the current clip serves as the
 * state.
 */
#include "gamefield/view/mascots/helper_graphic.h"

#include "core/sound/sound_manager.h"
#include "engine/base/random.h"
#include "engine/scene/registry.h"
#include "gamefield/view/mascots/personage_data.h"

namespace game {
namespace {

using engine::Repeat;

constexpr std::array SkinsByColor{"green", "red", "violet", "yellow", "blue", "pink"};
constexpr int FullPercent = 70;

} // namespace

REGISTER_COMPONENT(HelperGraphic);

void ChameleonAnimationParameter::Describe(Fields<ChameleonAnimationParameter>& fields)
{
    fields.Required("animation", &ChameleonAnimationParameter::animation);
    fields.Required("sound", &ChameleonAnimationParameter::sound);
}

void HelperGraphic::ChipClips::Describe(Fields<ChipClips>& fields)
{
    fields.Required("collectToHold", &ChipClips::collectToHold);
    fields.Required("holdIdle", &ChipClips::holdIdle);
    fields.Required("hide", &ChipClips::hide);
    fields.Required("throw", &ChipClips::toss);
}

void HelperGraphic::Describe(Fields<HelperGraphic>& fields)
{
    fields.Required("graphic", &HelperGraphic::_graphic);
    fields.Required("initial", &HelperGraphic::_initial);
    fields.Required("idle", &HelperGraphic::_idle);
    fields.Required("win", &HelperGraphic::_win);
    fields.Required("collect", &HelperGraphic::_collect);
    fields.Add("interactions", &HelperGraphic::_interactions);
    fields.Add("byGeneratedType", &HelperGraphic::_byGeneratedType);
}

void HelperGraphic::Init(std::shared_ptr<LevelGameFieldPersonageData> helper)
{
    // Init can run again with other data. Without these disconnects, the signals of the previous
    // helper would still start clips here.
    if (_helper) {
        _helper->PersonageCountChange.Disconnect(this);
        _helper->PersonageActivated.Disconnect(this);
    }
    _helper = std::move(helper);
    // Colours count from 1: 1 gives "green" and 6 gives "pink". For 0 or anything above 6, at()
    // throws.
    _graphic->SetSkin(SkinsByColor.at(_helper->color - 1));
    _graphic->Play(_initial);
    AddIdleAnimation();
    _helper->PersonageCountChange.Connect(this, [this](float delay) { StartRoutine(Collect(delay)); });
    _helper->PersonageActivated.Connect(this, [this](float delay) { StartRoutine(ThrowChip(delay)); });
}

const HelperGraphic::ChipClips* HelperGraphic::OwnClips() const
{
    // The index is -1 for a chip type of 0, and it may also lie past the end of the list. Both
    // give null, and the callers then do without special clips.
    const int index = _helper ? _helper->GeneratedTypeIndex() : -1;
    return index >= 0 && index < std::ssize(_byGeneratedType) ? &_byGeneratedType[index] : nullptr;
}

bool HelperGraphic::IsFull() const
{
    // Multiplied out to avoid an integer division that would drop the fraction. With a fillCount
    // of 10, a value of 7 gives 700 >= 700 and is full; 6 gives 600 and is not.
    return _helper && 100 * _helper->fillValue >= FullPercent * _helper->fillCount;
}

void HelperGraphic::AddIdleAnimation()
{
    const ChipClips* clips = OwnClips();
    _graphic->Queue(clips && IsFull() ? clips->holdIdle : _idle, Repeat::Loop);
}

Routine HelperGraphic::Collect(float delay)
{
    // Tested before the wait, so a collection announced during the entrance or the win is dropped.
    if (IsBusy())
        co_return;
    co_await Delay(delay);

    // Looked up after the delay, so that the fill level is the one at the time of display. A throw
    // that is playing is not cut short; the idle is just queued behind it.
    const ChipClips* clips = OwnClips();
    if (!clips || !IsInState(clips->toss)) {
        if (!IsFull())
            _graphic->Play(_collect);
        else if (clips)
            _graphic->Play(clips->collectToHold);
    }
    AddIdleAnimation();
}

Routine HelperGraphic::ThrowChip(float delay)
{
    co_await Delay(delay);
    if (const ChipClips* clips = OwnClips())
        _graphic->Play(clips->toss);
    // Plain idle whatever the fill level, where AddIdleAnimation could choose the holding clip
    // right after the throw.
    _graphic->Queue(_idle, Repeat::Loop);
}

void HelperGraphic::Win()
{
    const ChipClips* clips = OwnClips();
    // A companion that holds its chip first puts it away: hide plays once, and the win loops after
    // it.
    if (!clips || !IsInState(clips->holdIdle))
        return _graphic->Play(_win, Repeat::Loop);
    _graphic->Play(clips->hide);
    _graphic->Queue(_win, Repeat::Loop);
}

void HelperGraphic::OnPointerClick(const engine::PointerEvent&)
{
    if (IsBusy() || _interactions.empty())
        return;
    const ChameleonAnimationParameter& reaction = engine::Chance().Pick(_interactions);
    SoundManager::Play(reaction.sound);
    _graphic->Play(reaction.animation);
    AddIdleAnimation();
}

} // namespace game
