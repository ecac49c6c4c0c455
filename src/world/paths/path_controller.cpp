/*
 * Makes path components on request, each on a new node under the path container, so SetContainer
 * must come before any request that makes one. Paths of the world description are looked up by id
 * and initialised from their model; custom ones get their points from the caller. A component is
 * returned idle, and its node stays until a Play ends or the path is stopped or abandoned.
 */
#include "world/paths/path_controller.h"

#include "engine/scene/node.h"
#include "world/paths/path_component.h"

#include <algorithm>

namespace game {
namespace {

// Shared by all custom paths, so this id does not tell one from another.
constexpr std::string_view CustomPathId = "CustomPath";

} // namespace

// Only a reference is kept, so the list must outlive the controller.
PathController::PathController(const Elements<PathModel>& paths) : _pathModels(paths) {}

void PathController::SetContainer(Node& pathContainer)
{
    _pathContainer = pathContainer;
}

std::shared_ptr<PathModel> PathController::CheckModel(std::string_view id) const
{
    // A linear search; of several models with the same id, the first is taken.
    const auto found = std::ranges::find(_pathModels, id, &PathModel::ID);
    if (found == _pathModels.end()) {
        Log::Error("нет пути с таким айди {}", id);
        return nullptr;
    }
    return *found;
}

Node& PathController::NewPathNode(std::string_view name)
{
    return _pathContainer->AddChild(std::string(name));
}

PathComponent* PathController::GetPathById(std::string_view id)
{
    const auto model = CheckModel(id);
    if (!model)
        return nullptr;
    auto& path = NewPathNode(id).Add<PathComponent>();
    path.Init(*model);
    return &path;
}

FlyPathComponent* PathController::GetPathFlyById(std::string_view id)
{
    const auto model = CheckModel(id);
    if (!model)
        return nullptr;
    auto& path = NewPathNode(id).Add<FlyPathComponent>();
    path.Init(*model);
    return &path;
}

BasePathComponent* PathController::ApplyCustomPath(const std::vector<Vec3>& wayPoints, PathKind path)
{
    switch (path) {
    case PathKind::FlyPathComponent: {
        auto& fly = NewPathNode(CustomPathId).Add<FlyPathComponent>();
        // A flight uses x and y of the first point only; with no points it goes to (0, 0).
        const Vec2 end = wayPoints.empty() ? Vec2(0) : Vec2(wayPoints.front());
        fly.Init(PathModel{.PathType = PathType::FreeMode, .WayPoints = {end}, .ID = std::string(CustomPathId)});
        return &fly;
    }
    case PathKind::PathComponent: {
        auto& walk = NewPathNode(CustomPathId).Add<PathComponent>();
        walk.Init(std::string(CustomPathId), PathType::FreeMode, wayPoints);
        return &walk;
    }
    default: return nullptr;
    }
}

} // namespace game
