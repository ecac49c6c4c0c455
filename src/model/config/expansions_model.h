#pragma once

#include "core/vocabulary.h"
#include "model/config/expansions.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

/// A pack of assets that is downloaded when the player gets near to needing it.
struct ExpansionModel {
    virtual ~ExpansionModel() = default;
    static void Describe(Fields<ExpansionModel>& fields);
    static void DescribeFamily(engine::Family<ExpansionModel>& family);

    std::string ExpansionId;
    std::string Type; ///< "map" or "event".
    int Order = 0;
};

/// A part of the map, with the limits of the camera while it is the newest. A `Top` of 0 leaves the default limits.
struct ExpansionMapModel final : ExpansionModel {
    static void Describe(Fields<ExpansionMapModel>& fields);

    int Top = 0;
    int Bottom = 0;
    int Right = 0;
    int Left = 0;
};

struct ExpansionEventModel final : ExpansionModel {};

/// The measures of a sprite, which are known before its pack is there.
struct SpriteModel {
    static void Describe(Fields<SpriteModel>& fields);

    std::string Name;
    float Width = 0;
    float Height = 0;
    Vec2 Pivot{0};
    Vec2 Center{0};
};

struct ExpansionAssetsModel {
    static void Describe(Fields<ExpansionAssetsModel>& fields);

    std::string ExpansionId;
    std::vector<SpriteModel> Assets;
};

/// All packs, and the level or quest from which they are fetched ahead.
struct ExpansionsModel {
    static void Describe(Fields<ExpansionsModel>& fields);

    /// By `Order`; equal ones stay as they are listed.
    std::vector<std::shared_ptr<ExpansionModel>> GetOrderedExpansions() const;
    const ExpansionMapModel* GetMapExpansion(std::string_view id) const;
    const ExpansionEventModel* GetEventExpansion(std::string_view id) const;

    int LevelTrigger = 2;
    std::string QuestTrigger = "x5";
    std::vector<std::shared_ptr<ExpansionModel>> Expansions;
    std::vector<ExpansionAssetsModel> ExpansionAssetsModels;
};

} // namespace game
