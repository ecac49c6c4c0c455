#include "worldeditor/drawing/look_parts.h"

#include "model/world/key_object_model.h"
#include "world/scene/build_world_controller.h"
#include "worldeditor/vocabulary.h"

#include <algorithm>
#include <string>

namespace editor {
namespace {

/// The depth of a part of that kind at `offset` from its building: the layer's own, or its place for a sorted one.
float DepthOf(game::OBJECT_TYPE kind, Vec2 offset)
{
    using World = game::BuildWorldController;
    switch (kind) {
    case game::OBJECT_TYPE::UNDER: return World::UnderIndex;
    case game::OBJECT_TYPE::SORT: return offset.y;
    case game::OBJECT_TYPE::ABOVE: return World::AboveIndex;
    case game::OBJECT_TYPE::UNDER_WATER:
    case game::OBJECT_TYPE::NONE: break;
    }
    return 0;
}

/// The look's id, "_Part_" and the first number from the count of its parts plus one that none of them has.
std::string NewPartId(const game::UpgradeVisualModel& look)
{
    const std::string prefix = look.ID + "_Part_";
    const auto taken = [&look](const std::string& id) {
        return std::ranges::any_of(look.UpgradeComponentModels,
                                   [&id](const auto& part) { return part && part->ID == id; });
    };
    for (std::size_t number = look.UpgradeComponentModels.size() + 1;; ++number)
        if (std::string id = prefix + std::to_string(number); !taken(id))
            return id;
}

} // namespace

std::shared_ptr<game::UpgradeComponentModel> AddPartToLook(const game::SortObjectModel& object,
                                                           const game::KeyObjectModel& keyObject,
                                                           const game::KeyObjectUpgradeModel& stage,
                                                           game::UpgradeVisualModel& look)
{
    const Vec2 offset = object.Position - keyObject.Position - stage.Position;
    auto part = std::make_shared<game::UpgradeComponentModel>();
    part->ID = NewPartId(look);
    auto arise = std::make_shared<game::AnimationUpgradeModel>();
    arise->AnimationId = "None";
    arise->Delay = 0;
    part->AnimationUpgradeModels.push_back(std::move(arise));
    part->Flip = object.RotateX;
    part->NeedCollider = false;
    part->Rotate = object.Rotate;
    part->UpgradePosition = {offset, DepthOf(object.ObjectType, offset)};
    part->Scale = object.Scale;
    part->SpriteName = object.Name;
    part->ObjectType = object.ObjectType;
    part->BrushSide = object.BrushSide;
    part->SortLayer = object.SortLayer;
    look.UpgradeComponentModels.push_back(part);
    return part;
}

} // namespace editor
