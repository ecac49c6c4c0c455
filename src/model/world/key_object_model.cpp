/*
 * Describes the stored form of key objects, from the object through its stages and their visuals
 * down to sprites, effects and animations, and finds stages and visuals within them. Lookups by id
 * search a list, while lookups by index first test the current number of the owner, where -1 means
 * none. The results are shared pointers to the stored elements, so a change made through one is
 * seen by everyone who holds the same element.
 */
#include "model/world/key_object_model.h"

#include "engine/json/fields.h"
#include "model/lookup.h"

namespace game {

void AnimationVFXModel::Describe(Fields<AnimationVFXModel>& fields)
{
    fields.Add("Type", &AnimationVFXModel::Type);
    fields.Add("Offset", &AnimationVFXModel::Offset);
    fields.Add("Delay", &AnimationVFXModel::Delay);
}

void AnimationUpgradeModel::Describe(Fields<AnimationUpgradeModel>& fields)
{
    fields.Add("AnimationId", &AnimationUpgradeModel::AnimationId);
    fields.Add("AnimationName", &AnimationUpgradeModel::AnimationName);
    fields.Add("AnimationClip", &AnimationUpgradeModel::AnimationClip);
    fields.Add("Pos", &AnimationUpgradeModel::Pos);
    fields.Add("Scale", &AnimationUpgradeModel::Scale);
    fields.Add("Delay", &AnimationUpgradeModel::Delay);
    fields.Add("Loop", &AnimationUpgradeModel::Loop);
}

void UpgradeComponentModel::Describe(Fields<UpgradeComponentModel>& fields)
{
    fields.Add("ObjectType", &UpgradeComponentModel::ObjectType);
    fields.Add("BrushSide", &UpgradeComponentModel::BrushSide);
    fields.Add("SortLayer", &UpgradeComponentModel::SortLayer);
    fields.Add("Scale", &UpgradeComponentModel::Scale);
    fields.Add("UpgradePosition", &UpgradeComponentModel::UpgradePosition);
    fields.Add("SpriteName", &UpgradeComponentModel::SpriteName);
    fields.Add("UseModel", &UpgradeComponentModel::UseModel);
    fields.Add("GroupIndex", &UpgradeComponentModel::GroupIndex);
    fields.Add("Flip", &UpgradeComponentModel::Flip);
    fields.Add("DontUseCustomPivot", &UpgradeComponentModel::DontUseCustomPivot);
    fields.Add("AnimationUpgradeModels", &UpgradeComponentModel::AnimationUpgradeModels);
    fields.Add("DisappearingAnimationUpgradeModels", &UpgradeComponentModel::DisappearingAnimationUpgradeModels);
    fields.Add("AriseVFX", &UpgradeComponentModel::AriseVFX);
    fields.Add("DisappearVFX", &UpgradeComponentModel::DisappearVFX);
    fields.Add("NeedCollider", &UpgradeComponentModel::NeedCollider);
    // `Position` and `ID` are inherited and listed here one by one, where `UpgradeEffectModel`
    // includes the whole base instead. "UpgradePosition" is a separate key with its own member.
    fields.Add("Position", &UpgradeComponentModel::Position);
    fields.Add("IgnorePivot", &UpgradeComponentModel::IgnorePivot);
    fields.Add("Rotate", &UpgradeComponentModel::Rotate);
    fields.Add("Roof", &UpgradeComponentModel::Roof);
    fields.Add("ID", &UpgradeComponentModel::ID);
}

void UpgradeEffectModel::Describe(Fields<UpgradeEffectModel>& fields)
{
    fields.Add("ObjectType", &UpgradeEffectModel::ObjectType);
    fields.Add("EffectPosition", &UpgradeEffectModel::EffectPosition);
    fields.Add("SortLayer", &UpgradeEffectModel::SortLayer);
    fields.Add("Scale", &UpgradeEffectModel::Scale);
    fields.Add("PrefabName", &UpgradeEffectModel::PrefabName);
    fields.Include<MoveObjectModel>();
}

void UpgradeVisualModel::Describe(Fields<UpgradeVisualModel>& fields)
{
    fields.Add("SpriteIcon", &UpgradeVisualModel::SpriteIcon);
    fields.Add("Locked", &UpgradeVisualModel::Locked);
    // Written even when it is empty, unlike the other fields here, which do not ask for that.
    fields.Add("UpgradeComponentModels", &UpgradeVisualModel::UpgradeComponentModels).alwaysWritten = true;
    fields.Add("UpgradeEffectModels", &UpgradeVisualModel::UpgradeEffectModels);
    // The member is optional because no list and an empty list differ: the walk over a stage's
    // lights stops only at the former.
    fields.Add("UpgradeLightModelsIds", &UpgradeVisualModel::UpgradeLightModelsIds);
    fields.Add("UpgradeTileModels", &UpgradeVisualModel::UpgradeTileModels);
    fields.Add("ID", &UpgradeVisualModel::ID);
}

void KeyObjectUpgradeModel::Describe(Fields<KeyObjectUpgradeModel>& fields)
{
    fields.Add("Index", &KeyObjectUpgradeModel::Index);
    fields.Add("CurrentVisual", &KeyObjectUpgradeModel::CurrentVisual);
    fields.Add("IsSliced", &KeyObjectUpgradeModel::IsSliced);
    fields.Add("IsTap", &KeyObjectUpgradeModel::IsTap);
    fields.Add("IsRoof", &KeyObjectUpgradeModel::IsRoof);
    fields.Add("Position", &KeyObjectUpgradeModel::Position);
    fields.Add("UpgradeVisualModels", &KeyObjectUpgradeModel::UpgradeVisualModels);
    fields.Add("ID", &KeyObjectUpgradeModel::ID);
    fields.Add("name", &KeyObjectUpgradeModel::name);
}

// The name searched for is the visual's `ID`.
std::shared_ptr<UpgradeVisualModel> KeyObjectUpgradeModel::GetVisualByName(std::string_view id) const
{
    return FindBy(UpgradeVisualModels, &UpgradeVisualModel::ID, id);
}

std::shared_ptr<UpgradeVisualModel> KeyObjectUpgradeModel::GetCurrentVisual(int index) const
{
    // `CurrentVisual` only decides whether there is an answer, and `index` decides which one. With
    // `CurrentVisual` 0 and `index` 2 the third visual comes back; with `CurrentVisual` -1 the
    // same call gives null.
    if (index == -1 || CurrentVisual == -1) {
        // The log shows the index asked for, which can look valid when `CurrentVisual` was the
        // reason.
        Log::Error("{} error {} id", ID, index);
        return nullptr;
    }
    return UpgradeVisualModels.at(index);
}

int KeyObjectUpgradeModel::GetVisualIndex(const UpgradeVisualModel& visual) const
{
    // Compares addresses, not ids, so a copy of a visual with the same `ID` gives -1. `std::ssize`
    // keeps the comparison with the signed index free of a conversion to unsigned.
    for (int index = 0; index < std::ssize(UpgradeVisualModels); ++index)
        if (UpgradeVisualModels[index].get() == &visual)
            return index;
    return -1;
}

void KeyObjectModel::Describe(Fields<KeyObjectModel>& fields)
{
    fields.Add("Position", &KeyObjectModel::Position);
    fields.Add("DefaultSpriteName", &KeyObjectModel::DefaultSpriteName);
    fields.Add("CurrentUpgradeID", &KeyObjectModel::CurrentUpgradeID);
    fields.Add("KeyObjectUpgradeModels", &KeyObjectModel::KeyObjectUpgradeModels);
    fields.Add("UnderRoof", &KeyObjectModel::UnderRoof);
    fields.Add("KeyObjectType", &KeyObjectModel::KeyObjectType);
    fields.Add("StartDissolve", &KeyObjectModel::StartDissolve);
    fields.Add("EndDissolve", &KeyObjectModel::EndDissolve);
    fields.Add("AnimationSpeed", &KeyObjectModel::AnimationSpeed);
    fields.Add("LockZoneModeFull", &KeyObjectModel::LockZoneModeFull);
    fields.Add("ID", &KeyObjectModel::ID);
    fields.Add("name", &KeyObjectModel::name);
}

std::shared_ptr<KeyObjectUpgradeModel> KeyObjectModel::GetCurrentUpgradeModel() const
{
    // When `CurrentUpgradeID` is -1, the overload answers null before it would use that number as
    // an index.
    return GetCurrentUpgradeModel(CurrentUpgradeID);
}

std::shared_ptr<KeyObjectUpgradeModel> KeyObjectModel::GetCurrentUpgradeModel(int index) const
{
    // The test is on the member, not on the argument: with `CurrentUpgradeID` 0, `index` 3 gives
    // the fourth stage, and with -1 each index gives null. Nothing is logged, unlike in
    // `GetCurrentVisual`.
    return CurrentUpgradeID == -1 ? nullptr : KeyObjectUpgradeModels.at(index);
}

std::shared_ptr<KeyObjectModel> KeyObjectModel::Clone() const
{
    // The copy has its own `Position` and `CurrentUpgradeID`, so moving it or changing its stage
    // number leaves this object alone. Editing a stage reached through the copy changes it here
    // too.
    return std::make_shared<KeyObjectModel>(*this);
}

std::shared_ptr<KeyObjectUpgradeModel> KeyObjectModel::GetUpgradeByName(std::string_view id) const
{
    // Matches the stage's `ID`; its separate `name` member plays no part.
    return FindBy(KeyObjectUpgradeModels, &KeyObjectUpgradeModel::ID, id);
}

} // namespace game
