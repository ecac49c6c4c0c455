#include "worldeditor/iso/iso_sorting.h"

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

#include <fmt/format.h>

#include <algorithm>

namespace editor {
namespace {

/// Where a point lies against a segment on the screen's plane: -1 behind it (higher up), 1 in front.
int ComparePointAndLine(Vec3 point, Vec3 first, Vec3 second)
{
    if (point.y > first.y && point.y > second.y)
        return -1;
    if (point.y < first.y && point.y < second.y)
        return 1;
    // A vertical segment gives an infinite slope, and the comparison follows the float arithmetic.
    const float slope = (second.y - first.y) / (second.x - first.x);
    const float intercept = first.y - slope * first.x;
    return point.y < slope * point.x + intercept ? 1 : -1;
}

int ComparePointAndLine(Vec3 point, const BaseSortObjectController& line)
{
    return ComparePointAndLine(point, line.SortingPoint1(), line.SortingPoint2());
}

int CompareLineCenters(const BaseSortObjectController& first, const BaseSortObjectController& second)
{
    const float a = first.SortingLineCenterHeight(), b = second.SortingLineCenterHeight();
    return a < b ? 1 : a > b ? -1 : 0;
}

int CompareLineAndLine(const BaseSortObjectController& first, const BaseSortObjectController& second)
{
    const int c1 = ComparePointAndLine(first.SortingPoint1(), second);
    const int c2 = ComparePointAndLine(first.SortingPoint2(), second);
    const int c3 = ComparePointAndLine(second.SortingPoint1(), first);
    const int c4 = ComparePointAndLine(second.SortingPoint2(), first);
    const bool firstDecided = c1 == c2, secondDecided = c3 == c4;
    if (firstDecided && secondDecided)
        return c1 == -c3 ? c1 : CompareLineCenters(first, second);
    if (firstDecided)
        return c1;
    if (secondDecided)
        return -c3;
    return CompareLineCenters(first, second);
}

} // namespace

bool Bounds2D::Intersects(const Bounds2D& other) const
{
    return !(other.maxX < minX || other.minX > maxX || maxY < other.minY || other.maxY < minY);
}

std::string Bounds2D::ToString() const
{
    return fmt::format("Min: ({}, {})  Max: ({}, {})", minX, minY, maxX, maxY);
}

Vec3 BaseSortObjectController::SortingPoint1() const
{
    return GetNode().Position() + SorterPositionOffset;
}

Vec3 BaseSortObjectController::SortingPoint2() const
{
    return GetNode().Position() + SorterPositionOffset2;
}

float BaseSortObjectController::SortingLineCenterHeight() const
{
    return sortType == SortType::Line ? (SortingPoint1().y + SortingPoint2().y) / 2 : SortingPoint1().y;
}

void BaseSortObjectController::Init(IsometricSortingController& engine, const engine::Renderer& renderer)
{
    _isoEngine = &engine;
    _renderer = &renderer;
    if (!isMovable)
        _cachedBounds = Bounds2D::Of(renderer.WorldBounds());
    engine.RegisterSprite(*this);
}

void BaseSortObjectController::Unregister()
{
    if (_isoEngine)
        std::exchange(_isoEngine, nullptr)->UnregisterSprite(*this);
}

Bounds2D BaseSortObjectController::TheBounds() const
{
    return isMovable && _renderer ? Bounds2D::Of(_renderer->WorldBounds()) : _cachedBounds;
}

const std::vector<BaseSortObjectController*>& BaseSortObjectController::ActiveDependencies()
{
    // Every still dependency counts as visible.
    _activeDependencies = _staticDependencies;
    _activeDependencies.insert(_activeDependencies.end(), movingDependencies.begin(), movingDependencies.end());
    return _activeDependencies;
}

void BaseSortObjectController::SetRendererSortingOrder(float order)
{
    const Vec3 local = GetNode().LocalPosition();
    GetNode().SetLocalPosition({local.x, local.y, order});
}

int BaseSortObjectController::CompareIsoSorters(const BaseSortObjectController& a, const BaseSortObjectController& b)
{
    if (a.sortType == SortType::Point && b.sortType == SortType::Point) {
        const float ay = a.SortingPoint1().y, by = b.SortingPoint1().y;
        return by > ay ? 1 : by < ay ? -1 : 0;
    }
    if (a.sortType == SortType::Point)
        return ComparePointAndLine(a.SortingPoint1(), b);
    if (b.sortType == SortType::Point)
        return -ComparePointAndLine(b.SortingPoint1(), a);
    return CompareLineAndLine(a, b);
}

void IsometricSortingController::RegisterSprite(BaseSortObjectController& sprite)
{
    if (sprite.isMovable) {
        _movableSpriteList.push_back(&sprite);
        return;
    }
    _staticSpriteList.push_back(&sprite);
    SetupStaticDependencies(sprite);
}

void IsometricSortingController::SetupStaticDependencies(BaseSortObjectController& sprite)
{
    // The new object is listed already, and compares with itself as having no order.
    for (BaseSortObjectController* other : _staticSpriteList) {
        if (!sprite.TheBounds().Intersects(other->TheBounds()))
            continue;
        const int order = BaseSortObjectController::CompareIsoSorters(sprite, *other);
        if (order == 1) {
            sprite._staticDependencies.push_back(other);
            other->_inverseStaticDependencies.push_back(&sprite);
        } else if (order == -1) {
            other->_staticDependencies.push_back(&sprite);
            sprite._inverseStaticDependencies.push_back(other);
        }
    }
}

void IsometricSortingController::UnregisterSprite(BaseSortObjectController& sprite)
{
    if (sprite.isMovable) {
        std::erase(_movableSpriteList, &sprite);
        return;
    }
    std::erase(_staticSpriteList, &sprite);
    for (BaseSortObjectController* dependent : sprite._inverseStaticDependencies)
        std::erase(dependent->_staticDependencies, &sprite);
    // Nor is it left among the dependents of those it was drawn after.
    for (BaseSortObjectController* dependency : sprite._staticDependencies)
        std::erase(dependency->_inverseStaticDependencies, &sprite);
    sprite._staticDependencies.clear();
    sprite._inverseStaticDependencies.clear();
}

void IsometricSortingController::FilterListByVisibility(const std::vector<BaseSortObjectController*>& full,
                                                        std::vector<BaseSortObjectController*>& destination)
{
    destination = full;
}

} // namespace editor
