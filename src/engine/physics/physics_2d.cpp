/*
 * Names the physics layers by their place in a list and keeps plain pointers to the joined
 * colliders, which it does not own. A point query walks all of them and sorts the hits into the
 * caller's span by depth, then by the serial given on joining.
 */
#include "engine/physics/physics_2d.h"

#include "engine/physics/box_collider_2d.h"
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view DefaultLayer = "Default";

/// Whether `a` is seen before `b`.
bool InFront(const Hit2D& a, std::uint64_t serialA, const Hit2D& b, std::uint64_t serialB)
{
    return a.depth != b.depth ? a.depth < b.depth : serialA > serialB;
}

} // namespace

Physics2D::Physics2D(std::vector<std::string> layerNames)
{
    _layerNames.emplace_back(DefaultLayer);
    for (auto& name : layerNames) {
        // Layer 0 is already there, so naming it again is harmless: {"Board", "Default"} gives
        // Default 0 and Board 1.
        if (name == DefaultLayer)
            continue;
        if (std::ranges::find(_layerNames, name) != _layerNames.end())
            throw std::invalid_argument("the physics layer " + name + " is named twice");
        _layerNames.push_back(std::move(name));
    }
    if (std::ssize(_layerNames) > MaxLayers)
        throw std::invalid_argument("more than 32 physics layers");
}

Physics2D::~Physics2D()
{
    for (BoxCollider2D* collider : _colliders)
        collider->_world = nullptr;
}

int Physics2D::Layer(std::string_view name) const
{
    const auto found = std::ranges::find(_layerNames, name);
    if (found == _layerNames.end())
        throw std::invalid_argument("no physics layer is named " + std::string(name));
    return int(found - _layerNames.begin());
}

LayerMask Physics2D::Mask(std::initializer_list<std::string_view> names) const
{
    LayerMask mask;
    for (std::string_view name : names)
        mask = mask.With(Layer(name));
    return mask;
}

int Physics2D::OverlapPoint(Vec2 point, LayerMask mask, std::span<Hit2D> into) const
{
    // The hits stay sorted as they come in, so a full span drops the farthest; their serials sit beside them on the
    // stack rather than in the answer.
    constexpr std::size_t MaxKept = 64;
    std::uint64_t serials[MaxKept];
    // A span of 100 still gets at most 64 hits, as many as there are serials to sort by.
    const int capacity = int(std::min(into.size(), MaxKept));
    int count = 0;

    for (const BoxCollider2D* collider : _colliders) {
        // The mask is the cheapest test and goes first; the upright bounds then spare most misses
        // the inverse map, which the exact test of a turned box needs.
        if (!mask.Has(collider->_layer) || !collider->WorldBounds().Contains(point) || !collider->Contains(point))
            continue;
        const Hit2D hit{const_cast<BoxCollider2D*>(collider), collider->_layer, collider->GetNode().Position().z};
        int place = count;
        while (place > 0 && InFront(hit, collider->_serial, into[place - 1], serials[place - 1]))
            --place;
        if (place >= capacity)
            continue;
        // With room for 2 and depths 1 and 3 kept, a hit at depth 2 gets place 1: nothing shifts,
        // and the 3 is overwritten. With room for 3, the 3 first moves to slot 2.
        for (int i = std::min(count, capacity - 1); i > place; --i) {
            into[i] = into[i - 1];
            serials[i] = serials[i - 1];
        }
        into[place] = hit;
        serials[place] = collider->_serial;
        count = std::min(count + 1, capacity);
    }
    return count;
}

void Physics2D::Join(BoxCollider2D& collider)
{
    collider._world = this;
    // Each joining takes a new serial, so a collider enabled again comes before the others at its
    // depth.
    collider._serial = _nextSerial++;
    _colliders.push_back(&collider);
}

void Physics2D::Leave(BoxCollider2D& collider)
{
    std::erase(_colliders, &collider);
    collider._world = nullptr;
}

} // namespace engine
