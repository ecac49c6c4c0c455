#pragma once

#include "engine/base/math.h"
#include "engine/json/fields_fwd.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Physics2D;
struct Sprite;

/// A box on its node that point queries find (physics_2d.h): a size and an offset in the node's coordinates, a physics
/// layer and a tag. It counts while it is live; disabling it takes it out of every query.
class BoxCollider2D final : public Component {
public:
    static void Describe(Fields<BoxCollider2D>& fields);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    /// Of the box's centre from the node's origin.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }

    /// Covers what the sprite draws with its pivot on the node.
    void FitTo(const Sprite& sprite);

    int Layer() const { return _layer; }
    void SetLayer(int layer);
    /// By the names of `Physics2D`.
    std::string LayerName() const;
    void SetLayerName(std::string_view name);
    const std::string& Tag() const { return _tag; }

    /// In the node's coordinates.
    Rect LocalBox() const { return Rect::Around(_offset, _size); }
    /// The upright box around it in the world.
    Rect WorldBounds() const;
    bool Contains(Vec2 worldPoint) const;

private:
    friend class Physics2D;

    void OnEnabled() override;
    void OnDisabled() override;

    Vec2 _size{1};
    Vec2 _offset{0};
    int _layer = 0;
    std::string _tag;
    Physics2D* _world = nullptr;
    std::uint64_t _serial = 0;
};

} // namespace engine
