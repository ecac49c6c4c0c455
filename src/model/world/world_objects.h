#pragma once

#include "core/sound/audio_mixer_type.h"
#include "core/vocabulary.h"

#include <memory>
#include <string>
#include <vector>

// The elements of the world description. The game and the editor share these classes, so they are mutable, lists hold
// them by pointer, and their field tables are in the order that the world files are written in (world_files.h). A list
// is optional where an absent one means something other than an empty one.
namespace game {

template <class Element>
using Elements = std::vector<std::shared_ptr<Element>>;

/// The drawing layer of an object.
enum class OBJECT_TYPE { UNDER, SORT, ABOVE, UNDER_WATER, NONE };

/// The side by which an object is anchored.
enum class BrushSide { LEFT, RIGHT, CENTER };

/// Base of all that has a place in the world.
struct MoveObjectModel {
    virtual ~MoveObjectModel() = default;
    static void Describe(Fields<MoveObjectModel>& fields);

    Vec2 Position{0};
    bool IgnorePivot = false; ///< Takes its tile from the middle of its sprite.
    std::string ID;
};

/// A placed sprite.
struct WorldObjectModel : MoveObjectModel {
    static void Describe(Fields<WorldObjectModel>& fields);

    Vec2 Scale{0};
    std::string Name;
};

/// A sprite that is sorted among the others by depth.
struct SortObjectModel final : WorldObjectModel {
    static void Describe(Fields<SortObjectModel>& fields);

    OBJECT_TYPE ObjectType{};
    game::BrushSide BrushSide{};
    bool IsCastShadow = false;
    int SortLayer = 0;
    bool RotateX = false;
    Vec2 Rotate{0};
    float ZScale = 1;
};

/// A placed template.
struct PrefabObjectModel final : WorldObjectModel {
    static void Describe(Fields<PrefabObjectModel>& fields);

    float ZPosition = 0;
    int SortLayer = 0;
    std::string PrefabName;
};

/// A roof, or anything else that fades to show what is behind it.
struct DisappearanceObjectModel final : WorldObjectModel {
    static void Describe(Fields<DisappearanceObjectModel>& fields);

    std::string ParentID;
    bool Invert = false;
    bool Roof = false;
};

/// A light. Its `Type` is "default", "allDay" or "color".
struct LightModel : WorldObjectModel {
    static void Describe(Fields<LightModel>& fields);
    static void DescribeFamily(engine::Family<LightModel>& family);

    std::string HEXcolor;
    float Fade = 0;
    bool Turn = false;
    bool EnableParticles = false;
    bool IsKoLight = false; ///< Belongs to a visual of a key object.
    bool UseCustomParams = false;
    float CustomThreshold = 0;
    float CustomSoftness = 0;
    float ZPos = 0;
    std::string Type;
};

/// A light that a roof covers. Its `Type` is "underRoof", "underRoofAllDay" or "underRoofColor".
struct BaseUnderRoofLightModel : LightModel {
    static void Describe(Fields<BaseUnderRoofLightModel>& fields);

    std::string RoofObjectId;
};

struct SoundModel final : MoveObjectModel {
    static void Describe(Fields<SoundModel>& fields);

    Vec2 MinMaxDistance{0};
    AudioMixerType MixerType{};
    std::string AudioClip;
    bool PlayOnAwake = false;
    bool Loop = false;
    bool IsWorldObject = false;
};

/// A piece of ground.
struct TileModel {
    static void Describe(Fields<TileModel>& fields);

    Vec2 Position{0};
    Vec2 IndexSource{0}; ///< Column and row.
    bool Even = false;   ///< The rows of the grid are staggered.
    std::string Name;
};

/// A piece of ground that a stage of a key object lays.
struct UpgradeTileModel final : TileModel {};

enum class PathType { TileMode, FreeMode };

/// A way for characters to walk.
struct PathModel {
    static void Describe(Fields<PathModel>& fields);

    game::PathType PathType{};
    std::vector<Vec2> WayPoints;
    std::string ID;
};

enum class LockZoneType { Dark, Cloud };

/// A cloud over a lock zone.
struct LockZoneDecorModel final : WorldObjectModel {
    static void Describe(Fields<LockZoneDecorModel>& fields);

    bool Flip = false;
};

/// A part of the world that the story has yet to open.
struct LockZoneModel {
    static void Describe(Fields<LockZoneModel>& fields);

    std::vector<std::string> TilesIds;
    LockZoneType Type{};
    std::vector<std::string> Except;
    std::vector<std::string> Additionals;
    Elements<LockZoneDecorModel> LockZoneDecorModels;
    std::vector<std::string> KeyObjectIds;
    std::vector<std::string> IgnoreKeyObjectIds;
    bool EnabledAtStart = false;
    std::string ID;
};

/// A part of the world that the editor keeps in files of its own. The game never reads it.
struct BuilderZoneModel {
    static void Describe(Fields<BuilderZoneModel>& fields);

    std::vector<std::string> TilesIds;
    std::string ID; ///< Also the name of its folder.
};

} // namespace game
