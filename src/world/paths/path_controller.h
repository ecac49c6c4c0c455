#pragma once

#include "core/base_controller.h"
#include "model/world/world_objects.h"

#include <functional>
#include <string_view>
#include <vector>

namespace game {

class BasePathComponent;
class FlyPathComponent;
class PathComponent;

/// The template kinds that a custom path can be made from.
enum class PathKind { PathComponent, FlyPathComponent, Other };

/// The ways along which the world's characters walk and fly: those of the world description by id, and those that
/// scenarios make from points of their own. Each path it makes moves one character once, and then goes.
class PathController final : public BaseController {
public:
    /// Reads the document's own list, so that a path added to it later is found.
    explicit PathController(const Elements<PathModel>& paths);

    void SetContainer(Node& pathContainer);

    /// Null, with a log, for an unknown id.
    std::shared_ptr<PathModel> CheckModel(std::string_view id) const;
    std::shared_ptr<PathModel> GetPathModelById(std::string_view id) const { return CheckModel(id); }

    /// Null for an unknown id.
    PathComponent* GetPathById(std::string_view id);
    FlyPathComponent* GetPathFlyById(std::string_view id);
    /// A walk through the points, or a flight to the first of them; null for any other kind.
    BasePathComponent* ApplyCustomPath(const std::vector<Vec3>& wayPoints, PathKind path);

private:
    Node& NewPathNode(std::string_view name);

    Ref<Node> _pathContainer;
    const Elements<PathModel>& _pathModels;
};

} // namespace game
