#pragma once

#include "engine/base/math.h"

#include <array>
#include <optional>
#include <span>

namespace engine {

/// A rectangle of a target's pixels, from the bottom left as OpenGL counts them: `min` included, `max` not.
struct PixelBox {
    glm::ivec2 min{0};
    glm::ivec2 max{0};

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    long long Area() const { return IsEmpty() ? 0 : (long long)(max.x - min.x) * (max.y - min.y); }
    PixelBox Joined(const PixelBox& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// The pixels that the two share; empty where they share none.
    PixelBox Within(const PixelBox& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const PixelBox& other) const
    {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }

    bool operator==(const PixelBox&) const = default;
};

/// The only pixels of a target that a pass clears and draws: a few boxes, apart from one another.
struct PixelBoxes {
    static constexpr std::size_t Max = 12;

    std::array<PixelBox, Max> boxes{};
    std::size_t count = 0;

    std::span<const PixelBox> Boxes() const { return {boxes.data(), count}; }
    /// Where there is room; answers whether there was.
    bool Add(const PixelBox& box)
    {
        if (count == Max)
            return false;
        boxes[count++] = box;
        return true;
    }

    bool operator==(const PixelBoxes&) const = default;
};

/// The part of the window's picture that a frame changes, as a few boxes of pixels. A frame whose changes are small
/// redraws only those, over the picture that the window keeps, which on a software renderer costs what their pixels
/// cost rather than what the whole screen does.
class Damage {
public:
    /// More boxes would mean more trips through the frame's triangles than the pixels they spare are worth.
    static constexpr std::size_t MaxBoxes = 12;

    /// Where the world's coordinates of the lists that follow land in the target, and the only pixels that they can
    /// change there: all of them, or the boxes of a scissored pass.
    void SetView(const Rect& view, glm::ivec2 targetSize, const std::optional<PixelBoxes>& drawn = std::nullopt)
    {
        _view = view;
        _targetSize = targetSize;
        _drawn = drawn;
    }
    /// The pixels of the target that a piece lying within `min` and `max` of the world can touch, where `view` fills
    /// it.
    static PixelBox PixelsOf(Vec2 min, Vec2 max, const Rect& view, glm::ivec2 targetSize);
    /// Adds all the pixels that a piece lying within `min` and `max` of the world can touch.
    void AddWorld(Vec2 min, Vec2 max);
    /// Adds the pixels of the box that the lists that follow can change.
    void Add(PixelBox box);
    /// Adds every pixel that the lists that follow can change, as when their view moves.
    void AddDrawn();
    /// The whole target changes.
    void AddAll() { _all = true; }
    /// Counts as all of the target once its boxes hold more pixels than this, so that those who add to it may stop.
    void SetMost(long long pixels) { _most = pixels; }

    bool IsAll() const { return _all; }
    bool IsEmpty() const { return !_all && _count == 0; }
    std::span<const PixelBox> Boxes() const { return {_boxes.data(), _count}; }
    long long Area() const;

private:
    /// How many pieces a box added may be cut into, around the boxes that it overlaps, before it is added whole.
    static constexpr std::size_t MaxPieces = 24;

    /// Writes the parts of `box` outside `hole`, and answers how many there are.
    static std::size_t Subtract(const PixelBox& box, const PixelBox& hole, std::array<PixelBox, 4>& outside);
    void AddWithin(PixelBox box);
    void CheckMost();
    /// Adds a box, taking in those that it overlaps, and joining two where there would be too many.
    void Insert(PixelBox box);

    std::array<PixelBox, MaxBoxes> _boxes{};
    std::size_t _count = 0;
    bool _all = false;
    Rect _view;
    glm::ivec2 _targetSize{0};
    std::optional<PixelBoxes> _drawn;
    long long _most = -1;
};

} // namespace engine
