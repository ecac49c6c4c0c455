#pragma once

#include "engine/base/ambient.h"
#include "engine/base/math.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BoxCollider2D;

/// A set of physics layers, one bit each.
struct LayerMask {
    static constexpr LayerMask All() { return {~std::uint32_t(0)}; }
    static constexpr LayerMask Of(int layer) { return {std::uint32_t(1) << layer}; }

    constexpr bool Has(int layer) const { return (bits >> layer) & 1; }
    constexpr LayerMask With(int layer) const { return {bits | Of(layer).bits}; }

    std::uint32_t bits = 0;
};

/// One collider under a point.
struct Hit2D {
    BoxCollider2D* collider = nullptr;
    int layer = 0;
    /// The collider's world z: smaller is nearer.
    float depth = 0;
};

/// The colliders of the scene, and the questions asked of them: which boxes lie under a point, front to back.
///
/// Colliders join when they are enabled and leave when they are disabled or destroyed, so a collider added at run time
/// answers the next query. A query allocates nothing: it fills the caller's span, keeping the nearest hits when there
/// are more than it holds.
class Physics2D final : public Ambient<Physics2D> {
public:
    static constexpr int MaxLayers = 32;

    /// Layer 0 is "Default"; the others follow in order. Throws for more than `MaxLayers` or a name given twice.
    explicit Physics2D(std::vector<std::string> layerNames = {});
    ~Physics2D();

    /// The number of a named layer. Throws for a name that was not given.
    int Layer(std::string_view name) const;
    const std::string& LayerName(int layer) const { return _layerNames.at(layer); }
    /// The mask of the named layers. Throws for a name that was not given.
    LayerMask Mask(std::initializer_list<std::string_view> names) const;

    /// The enabled colliders in `mask` whose box holds `point`, nearest first; among those at one depth, the one
    /// enabled last comes first. Returns how many of `into` it filled.
    int OverlapPoint(Vec2 point, LayerMask mask, std::span<Hit2D> into) const;

    int ColliderCount() const { return int(_colliders.size()); }

private:
    friend class BoxCollider2D;

    void Join(BoxCollider2D& collider);
    void Leave(BoxCollider2D& collider);

    std::vector<std::string> _layerNames;
    std::vector<BoxCollider2D*> _colliders;
    std::uint64_t _nextSerial = 0;
};

} // namespace engine
