#pragma once

#include "model/world/key_object_model.h"

namespace game {

/// How far the world's camera may go.
struct MoveLimits {
    static void Describe(Fields<MoveLimits>& fields);

    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;
};

/// A range of the world camera's zoom: orthographic sizes, half the visible height in world units.
struct ZoomLimit {
    static void Describe(Fields<ZoomLimit>& fields);

    float MaxZoom = 500;
    float MinZoom = 200;
};
/// A key object as a tour shows it.
struct PreWatchKo {
    static void Describe(Fields<PreWatchKo>& fields);

    std::string KoId;
    std::string KoUpgrade;
    int KoVisual = 0;
};

/// A tour over a locked zone that shows what will become of it.
struct PreWatchModel {
    static void Describe(Fields<PreWatchModel>& fields);

    std::string Id;
    std::string LockZoneName;
    MoveLimits CameraLimit;
    std::vector<PreWatchKo> Kos;
    Vec2 MoveCameraTo{0};
};

/// The description of the resort, as its files hold it: each world file fills one of its lists.
struct WorldModel {
    static void Describe(Fields<WorldModel>& fields);

    std::shared_ptr<KeyObjectModel> FindKeyObject(std::string_view id) const;

    Elements<KeyObjectModel> KeyObjects;
    std::optional<Elements<LockZoneModel>> LockZones; ///< Absent until its file is read.
    Elements<PathModel> Path;
    Elements<SortObjectModel> SortObjects;
    Elements<PrefabObjectModel> Prefabs;
    Elements<TileModel> Tiles;
    Elements<LightModel> Lights;
    Elements<DisappearanceObjectModel> DisappearanceObjectModels;
    Elements<SoundModel> Sounds;
    Elements<BuilderZoneModel> BuilderZoneModels; ///< Only the editor's.
    std::vector<PreWatchModel> PreWatchModels;
};

} // namespace game
