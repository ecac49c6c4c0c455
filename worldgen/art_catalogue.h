#pragma once

#include "model/world/world_objects.h"
#include "world/atmosphere/global_effect_system.h"
#include "world/ground/tile_brushes.h"

#include <array>
#include <map>
#include <optional>

// What the art of the world offers the generator: content/worldgen/art.json, which the artists keep beside their
// pictures. Keys may be added to it; the generator reads those it knows.
namespace game {

struct ArtGround {
    static void Describe(Fields<ArtGround>& fields);

    std::string brush;
    BRUSH_TYPE type{};
    std::vector<std::string> variants;
    std::optional<std::vector<std::string>> border; ///< 17 pictures, by the numbers of the tile layer's table.
};

/// A glow that lights at night: a picture of the lights atlas placed in world units from what carries it.
struct ArtLight {
    static void Describe(Fields<ArtLight>& fields);

    std::string sprite;
    std::string kind = "default"; ///< A light model's `Type`.
    Vec2 offset{0};
    std::string color;
    float fade = 1; ///< The opacity it fades up to.
};

/// Something that lives on a decoration or a building's stage: a template of its own, placed in world units from
/// what carries it. On a stage it may stand in for parts, whose pictures it then replaces by others.
struct ArtEffect {
    static void Describe(Fields<ArtEffect>& fields);

    std::string effect;
    Vec2 offset{0};
    std::map<std::string, std::string> replaces;
};

struct ArtDecoration {
    static void Describe(Fields<ArtDecoration>& fields);

    std::string sprite;
    OBJECT_TYPE layer = OBJECT_TYPE::SORT;
    std::vector<std::string> grounds; ///< The brushes it may stand on.
    std::array<int, 2> footprint{1, 1};
    Vec2 pivot{0.5f, 0};
    std::optional<ArtLight> light;
    std::vector<ArtEffect> effects;
};

/// How a part arises or goes: a preset of "animationsPreset.json", after a delay in seconds.
struct ArtAnimation {
    static void Describe(Fields<ArtAnimation>& fields);

    std::string preset;
    float delay = 0;
};

/// A part that arises by a clip of its own while its stage rises: a clip set whose figure draws the part, and the clip.
struct ArtSkeletal {
    static void Describe(Fields<ArtSkeletal>& fields);

    std::string clips;
    std::string clip = "Arise";
};

/// One picture of a look, placed in world units from the centre of its building's anchor tile.
struct ArtPart {
    static void Describe(Fields<ArtPart>& fields);

    /// The id that the part keeps in every look that shows it, so that the story can find it whichever look the
    /// player chose; none for an id made of the look's and the part's place in it.
    std::string id;
    std::string sprite;
    Vec2 offset{0};
    OBJECT_TYPE layer = OBJECT_TYPE::SORT;
    /// Fades with the roof when the camera looks closely, uncovering what is beneath it.
    bool roof = false;
    std::optional<ArtAnimation> arise;
    std::optional<ArtAnimation> disappear;
    /// In place of the arise's preset; its delay stays.
    std::optional<ArtSkeletal> skeletal;
};

/// A look of a stage: parts for a building, a ground for a tile building.
struct ArtLook {
    static void Describe(Fields<ArtLook>& fields);

    std::string name;
    std::string id; ///< The look's id where others name it (a prize statue); else the stage's id and its number.
    std::vector<ArtPart> parts;
    std::string ground;
    std::vector<std::string> variants;
};

struct ArtStage {
    static void Describe(Fields<ArtStage>& fields);

    std::vector<ArtLook> looks;
    /// Shared by every look of the stage, which switches them on while it stands.
    std::vector<ArtLight> lights;
    /// Shown with every look of the stage once it stands.
    std::vector<ArtEffect> effects;
};

struct ArtBuilding {
    static void Describe(Fields<ArtBuilding>& fields);

    std::string id;
    std::string name;
    std::array<int, 2> footprint{1, 1};           ///< Tiles up-right and up-left of its front tile.
    std::vector<std::string> grounds = {"grass"}; ///< Those it may stand on.
    std::vector<ArtStage> stages;
    /// A place of its own, as a lattice point from the middle: it stands on the nearest lot that fits, with no track
    /// to the road (a plinth on a lawn), instead of on the next lot or shore of the plan.
    std::optional<std::array<int, 2>> near;
};

/// A time of day: the tint that the scene is multiplied by, and the steps that put it up.
struct ArtDayNight {
    static void Describe(Fields<ArtDayNight>& fields);

    GlobalEffectType effect{};
    Color mask{1, 1, 1, 1};
    float fade = 0;
    std::vector<GlobalEffectStep> steps;
};

struct ArtCatalogue {
    static void Describe(Fields<ArtCatalogue>& fields);

    /// The ground of that brush, or null.
    const ArtGround* FindGround(std::string_view brush) const;

    std::vector<ArtGround> grounds;
    std::vector<ArtDecoration> decorations;
    std::vector<std::string> clouds;
    std::vector<ArtBuilding> buildings; ///< The first is the main building, where a new player lands.
    std::vector<ArtBuilding> tileBuildings;
    std::vector<ArtDayNight> dayNight;
    /// How much each picture covers, width by height in its own units, as the art folder draws it; not part of the
    /// file. A picture missing from it counts as nothing.
    std::map<std::string, float, std::less<>> pictureAreas;

    float PictureArea(std::string_view sprite) const;
};

/// The world scene's times of day, as the art describes them.
GlobalEffectConfig DayNightOf(const ArtCatalogue& art);

ArtCatalogue ReadArtCatalogue(std::string_view text, std::string_view fileName);

} // namespace game
