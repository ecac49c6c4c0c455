/*
 * Adds a timed head turn on top of a character's clip, and keeps a second puppet in step with a
 * character's own. The turn runs as a routine that writes each angle through Apply, which also
 * records it, so a new turn can start from wherever the last one was cut off. The copy is set up
 * once in Copy and then follows its character in every LateUpdate.
 */
#include "world/characters/ik_helper.h"

#include "engine/json/fields.h"
#include "engine/puppet/puppet.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/tween/ease.h"
#include "world/characters/character.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(IKHelper);

void IKHelper::Describe(Fields<IKHelper>& fields)
{
    fields.Add("head", &IKHelper::_headJoint);
    fields.Add("blendSeconds", &IKHelper::_blendSeconds);
}

void IKHelper::SetHeadRotation(float degrees, float duration)
{
    StopAllRoutines();
    // An inactive figure starts no turn. The angle is limited first, so 90 becomes 60 and -75
    // becomes -60.
    if (GetNode().IsActiveInHierarchy())
        StartRoutine(RotateHead(std::clamp(degrees, -MaxDegrees, MaxDegrees), duration));
}

void IKHelper::ResetHeadRotation()
{
    StopAllRoutines();
    _active = false;
    Apply(0);
}

Routine IKHelper::RotateHead(float target, float duration)
{
    // Always blended, in and out, from wherever the head is now.
    _active = true;
    // With a blend of 0.6 seconds and a hold of 2, the whole turn takes about 3.2 seconds.
    co_await Blend(_current, target);
    co_await Wait(duration);
    co_await Blend(target, 0);
    _active = false;
}

Routine IKHelper::Blend(float from, float to)
{
    // The lower limit keeps the division below from dividing by zero.
    const float seconds = std::max(_blendSeconds, 0.01f);
    for (float elapsed = 0; elapsed < seconds; elapsed += engine::DeltaTime()) {
        Apply(from + (to - from) * engine::ApplyEase(engine::Ease::InOutSine, elapsed / seconds));
        co_await NextFrame();
    }
    // The loop ends before the ease reaches 1, so the exact target is set here. From 0 to 40 over
    // 0.6 seconds, the head is at 20 after 0.3.
    Apply(to);
}

void IKHelper::Apply(float degrees)
{
    _current = degrees;
    if (auto* puppet = GetNode().GetInChildren<engine::Puppet>())
        puppet->SetExtraYaw(_headJoint, degrees);
}

void SkinnedMeshHelper::Copy(Character& character)
{
    _character = character;
    const engine::Puppet* original = character.Puppet();
    if (!original)
        return;
    auto& copy = GetNode().Add<engine::Puppet>();
    // The empty deleter means the copy only borrows the set, which therefore has to outlive it.
    copy.SetSet(std::shared_ptr<const engine::PuppetSet>(original->GetSet(), [](const engine::PuppetSet*) {}));
    copy.size = original->size;
    copy.SetLook(original->LookName());
    copy.SetSortingLayer(original->SortingLayer());
    copy.SetSortingOrder(original->SortingOrder() + 1);
    // Brings the copy to the character's heading and clip at once, without waiting for the next
    // frame.
    LateUpdate();
}

void SkinnedMeshHelper::LateUpdate()
{
    const Character* character = _character.Get();
    if (!character || !character->Puppet())
        return;
    // The copy stands and looks where its character does.
    const engine::Puppet& puppet = *character->Puppet();
    GetNode().SetLocalEulerAngles({0, puppet.Heading(), 0});
    auto& copy = GetNode().Require<engine::Puppet>();
    // Played only on a change, as a call in each frame would keep restarting the clip.
    if (copy.CurrentClip() != puppet.CurrentClip())
        copy.Play(puppet.CurrentClip(), 0);
}

Rect SkinnedMeshHelper::Bounds() const
{
    const auto* copy = GetNode().Get<engine::Puppet>();
    return copy ? copy->WorldBounds() : Rect::Around(Vec2(GetNode().Position()), Vec2(0));
}

Vec3 SkinnedMeshHelper::CenterPoint() const
{
    const Character* character = _character.Get();
    return character ? character->GetNode().Position() : GetNode().Position();
}

} // namespace game
