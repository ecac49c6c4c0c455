/*
 * Gives each element of the world its table of JSON keys. A derived element adds its own fields
 * first and then includes the table of its direct base, which brings in the bases above it, so a
 * sort object ends with Scale, Name, Position, IgnorePivot and ID. The order of the calls is the
 * order in the written files; moving a line changes the text of files that nobody edited. Lights
 * differ in that their `Type` also chooses the class to make.
 */
#include "model/world/world_objects.h"

#include "engine/json/fields.h"

namespace game {

void MoveObjectModel::Describe(Fields<MoveObjectModel>& fields)
{
    fields.Add("Position", &MoveObjectModel::Position);
    fields.Add("IgnorePivot", &MoveObjectModel::IgnorePivot);
    fields.Add("ID", &MoveObjectModel::ID);
}

void WorldObjectModel::Describe(Fields<WorldObjectModel>& fields)
{
    // Starts at zero, not at one, so a sprite of normal size has its scale written out.
    fields.Add("Scale", &WorldObjectModel::Scale);
    fields.Add("Name", &WorldObjectModel::Name);
    fields.Include<MoveObjectModel>();
}

void SortObjectModel::Describe(Fields<SortObjectModel>& fields)
{
    // A new element holds UNDER, the first value, so putting another value first in the enum would
    // change what a missing key means.
    fields.Add("ObjectType", &SortObjectModel::ObjectType);
    fields.Add("BrushSide", &SortObjectModel::BrushSide);
    fields.Add("IsCastShadow", &SortObjectModel::IsCastShadow);
    fields.Add("SortLayer", &SortObjectModel::SortLayer);
    fields.Add("RotateX", &SortObjectModel::RotateX);
    fields.Add("Rotate", &SortObjectModel::Rotate);
    fields.Add("ZScale", &SortObjectModel::ZScale);
    fields.Include<WorldObjectModel>();
}

void PrefabObjectModel::Describe(Fields<PrefabObjectModel>& fields)
{
    fields.Add("ZPosition", &PrefabObjectModel::ZPosition);
    fields.Add("SortLayer", &PrefabObjectModel::SortLayer);
    fields.Add("PrefabName", &PrefabObjectModel::PrefabName);
    fields.Include<WorldObjectModel>();
}

void DisappearanceObjectModel::Describe(Fields<DisappearanceObjectModel>& fields)
{
    fields.Add("ParentID", &DisappearanceObjectModel::ParentID);
    fields.Add("Invert", &DisappearanceObjectModel::Invert);
    fields.Add("Roof", &DisappearanceObjectModel::Roof);
    fields.Include<WorldObjectModel>();
}

void LightModel::Describe(Fields<LightModel>& fields)
{
    fields.Add("HEXcolor", &LightModel::HEXcolor);
    fields.Add("Fade", &LightModel::Fade);
    fields.Add("Turn", &LightModel::Turn);
    fields.Add("EnableParticles", &LightModel::EnableParticles);
    fields.Add("IsKoLight", &LightModel::IsKoLight);
    fields.Add("UseCustomParams", &LightModel::UseCustomParams);
    fields.Add("CustomThreshold", &LightModel::CustomThreshold);
    fields.Add("CustomSoftness", &LightModel::CustomSoftness);
    fields.Add("ZPos", &LightModel::ZPos);
    // An ordinary field besides being the tag of the family: three tags share one class, so the
    // class alone could not tell "allDay" from "color".
    fields.Add("Type", &LightModel::Type);
    fields.Include<WorldObjectModel>();
}

// Maps the value of `Type` to a class: "color" makes a LightModel, "underRoofColor" a
// BaseUnderRoofLightModel, which has room for RoofObjectId. A new kind of light needs its tag in
// one of the two lists.
void LightModel::DescribeFamily(engine::Family<LightModel>& family)
{
    family.TagKey("Type");
    family.SkipUntagged(true);
    for (const char* type : {"default", "allDay", "color"})
        family.Add<LightModel>(type);
    for (const char* type : {"underRoof", "underRoofAllDay", "underRoofColor"})
        family.Add<BaseUnderRoofLightModel>(type);
}

void BaseUnderRoofLightModel::Describe(Fields<BaseUnderRoofLightModel>& fields)
{
    fields.Add("RoofObjectId", &BaseUnderRoofLightModel::RoofObjectId);
    // Includes the direct base alone, since the table of LightModel already includes the placed
    // sprite and its position.
    fields.Include<LightModel>();
}

void SoundModel::Describe(Fields<SoundModel>& fields)
{
    fields.Add("MinMaxDistance", &SoundModel::MinMaxDistance);
    fields.Add("MixerType", &SoundModel::MixerType);
    fields.Add("AudioClip", &SoundModel::AudioClip);
    fields.Add("PlayOnAwake", &SoundModel::PlayOnAwake);
    fields.Add("Loop", &SoundModel::Loop);
    fields.Add("IsWorldObject", &SoundModel::IsWorldObject);
    // Skips WorldObjectModel, as a sound has no scale and no sprite name.
    fields.Include<MoveObjectModel>();
}

// UpgradeTileModel inherits this table and adds no members, so a field added here reaches the
// tiles of key object stages as well.
void TileModel::Describe(Fields<TileModel>& fields)
{
    fields.Add("Position", &TileModel::Position);
    // CleanUpForFullSave matches ground and stage tiles by this field.
    fields.Add("IndexSource", &TileModel::IndexSource);
    fields.Add("Even", &TileModel::Even);
    fields.Add("Name", &TileModel::Name);
}

void PathModel::Describe(Fields<PathModel>& fields)
{
    fields.Add("PathType", &PathModel::PathType);
    fields.Add("WayPoints", &PathModel::WayPoints);
    // A path has no MoveObjectModel under it, so it lists its ID itself.
    fields.Add("ID", &PathModel::ID);
}

void LockZoneDecorModel::Describe(Fields<LockZoneDecorModel>& fields)
{
    fields.Add("Flip", &LockZoneDecorModel::Flip);
    fields.Include<WorldObjectModel>();
}

void LockZoneModel::Describe(Fields<LockZoneModel>& fields)
{
    fields.Add("TilesIds", &LockZoneModel::TilesIds);
    fields.Add("Type", &LockZoneModel::Type);
    fields.Add("Except", &LockZoneModel::Except);
    fields.Add("Additionals", &LockZoneModel::Additionals);
    // The elements are objects with a table of their own, unlike the lists of ids around them.
    fields.Add("LockZoneDecorModels", &LockZoneModel::LockZoneDecorModels);
    fields.Add("KeyObjectIds", &LockZoneModel::KeyObjectIds);
    fields.Add("IgnoreKeyObjectIds", &LockZoneModel::IgnoreKeyObjectIds);
    fields.Add("EnabledAtStart", &LockZoneModel::EnabledAtStart);
    fields.Add("ID", &LockZoneModel::ID);
}

// These zones go through the same writer as the other lists, though GameReads is false for their
// file.
void BuilderZoneModel::Describe(Fields<BuilderZoneModel>& fields)
{
    fields.Add("TilesIds", &BuilderZoneModel::TilesIds);
    fields.Add("ID", &BuilderZoneModel::ID);
}

} // namespace game
