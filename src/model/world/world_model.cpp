/*
 * Names the JSON keys of the world description and ties each to a member, so that the reader and
 * the writer need no code for single fields. The tables nest: a tour holds camera limits and key
 * objects, each with a table of its own. The keys of the WorldModel lists are also spelled out in
 * the file table of world_files.cpp, and the two have to agree.
 */
#include "model/world/world_model.h"

#include "engine/json/fields.h"
#include "model/lookup.h"

namespace game {

void MoveLimits::Describe(Fields<MoveLimits>& fields)
{
    fields.Add("Left", &MoveLimits::Left);
    fields.Add("Right", &MoveLimits::Right);
    fields.Add("Top", &MoveLimits::Top);
    fields.Add("Bottom", &MoveLimits::Bottom);
}

void ZoomLimit::Describe(Fields<ZoomLimit>& fields)
{
    // These start at 500 and 200, not at zero, so the writer's rule for zero defaults does not
    // leave them out.
    fields.Add("MaxZoom", &ZoomLimit::MaxZoom);
    fields.Add("MinZoom", &ZoomLimit::MinZoom);
}

void PreWatchKo::Describe(Fields<PreWatchKo>& fields)
{
    fields.Add("KoId", &PreWatchKo::KoId);
    fields.Add("KoUpgrade", &PreWatchKo::KoUpgrade);
    fields.Add("KoVisual", &PreWatchKo::KoVisual);
}

void PreWatchModel::Describe(Fields<PreWatchModel>& fields)
{
    fields.Add("Id", &PreWatchModel::Id);
    fields.Add("LockZoneName", &PreWatchModel::LockZoneName);
    fields.Add("CameraLimit", &PreWatchModel::CameraLimit);
    fields.Add("Kos", &PreWatchModel::Kos);
    fields.Add("MoveCameraTo", &PreWatchModel::MoveCameraTo);
}

void WorldModel::Describe(Fields<WorldModel>& fields)
{
    fields.Add("KeyObjects", &WorldModel::KeyObjects);
    fields.Add("LockZones", &WorldModel::LockZones);
    fields.Add("Path", &WorldModel::Path);
    fields.Add("SortObjects", &WorldModel::SortObjects);
    fields.Add("Prefabs", &WorldModel::Prefabs);
    fields.Add("Tiles", &WorldModel::Tiles);
    fields.Add("Lights", &WorldModel::Lights);
    fields.Add("DisappearanceObjectModels", &WorldModel::DisappearanceObjectModels);
    fields.Add("Sounds", &WorldModel::Sounds);
    fields.Add("BuilderZoneModels", &WorldModel::BuilderZoneModels);
    // No row of the world file table names this list, so WorldFileText does not write it.
    fields.Add("PreWatchModels", &WorldModel::PreWatchModels);
}

// The result shares ownership with the list, so the model outlives a new reading that clears
// KeyObjects.
std::shared_ptr<KeyObjectModel> WorldModel::FindKeyObject(std::string_view id) const
{
    return FindBy(KeyObjects, &KeyObjectModel::ID, id);
}

} // namespace game
