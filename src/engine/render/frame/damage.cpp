#include "engine/render/frame/damage.h"

#include <cmath>

namespace engine {
namespace {

/// Antialiased edges and rounding in the driver stay within a pixel of where the vertices lie.
constexpr int MarginPixels = 1;
/// Two overlapping boxes become one where that one is at most this much larger than the two together.
constexpr double JoinSlack = 1.5;

} // namespace

PixelBox Damage::PixelsOf(Vec2 min, Vec2 max, const Rect& view, glm::ivec2 targetSize)
{
    const PixelBox whole{glm::ivec2(0), targetSize};
    const Vec2 size = view.Size();
    if (size.x <= 0 || size.y <= 0)
        return whole;
    const Vec2 scale = Vec2(targetSize) / size;
    const Vec2 low = (min - view.min) * scale;
    const Vec2 high = (max - view.min) * scale;
    // Far outside the target, or not a number: the box is the target's whole.
    if (!(low.x > -1e7f && low.y > -1e7f && high.x < 1e7f && high.y < 1e7f))
        return whole;
    const glm::ivec2 from = glm::ivec2(std::floor(low.x), std::floor(low.y)) - MarginPixels;
    const glm::ivec2 to = glm::ivec2(std::ceil(high.x), std::ceil(high.y)) + MarginPixels;
    return {glm::clamp(from, glm::ivec2(0), targetSize), glm::clamp(to, glm::ivec2(0), targetSize)};
}

void Damage::AddWorld(Vec2 min, Vec2 max)
{
    if (_view.Size().x <= 0 || _view.Size().y <= 0)
        return AddAll();
    Add(PixelsOf(min, max, _view, _targetSize));
}

void Damage::Add(PixelBox box)
{
    if (!_drawn) {
        AddWithin(box);
    } else {
        for (const PixelBox& drawn : _drawn->Boxes())
            AddWithin(box.Within(drawn));
    }
    CheckMost();
}

void Damage::AddDrawn()
{
    if (!_drawn)
        return AddAll();
    for (const PixelBox& drawn : _drawn->Boxes())
        AddWithin(drawn);
    CheckMost();
}

void Damage::CheckMost()
{
    if (_most >= 0 && !_all && Area() > _most)
        _all = true;
}

void Damage::AddWithin(PixelBox box)
{
    if (_all || box.IsEmpty())
        return;
    // Most of a moving view's triangles land in a box that is there already.
    for (const PixelBox& kept : Boxes())
        if (kept.Within(box) == box)
            return;
    // The boxes never overlap, since each is drawn on its own over what the passes before it left. A box that overlaps
    // another takes it in where that costs few pixels more than the two, as the parts of one moving figure do.
    for (std::size_t i = 0; i < _count; ++i) {
        const PixelBox joined = box.Joined(_boxes[i]);
        if (!_boxes[i].Overlaps(box) || double(joined.Area()) > JoinSlack * double(box.Area() + _boxes[i].Area()))
            continue;
        box = joined;
        _boxes[i] = _boxes[--_count];
        i = std::size_t(-1);
    }
    // Else the parts of the new box that the others do not cover are added, unless there are too many to keep apart.
    std::array<PixelBox, MaxPieces> pieces{box};
    std::size_t count = 1;
    for (std::size_t i = 0; i < _count; ++i) {
        std::array<PixelBox, MaxPieces> rest{};
        std::size_t kept = 0;
        for (std::size_t p = 0; p < count; ++p) {
            std::array<PixelBox, 4> outside{};
            const std::size_t parts = Subtract(pieces[p], _boxes[i], outside);
            if (kept + parts > MaxPieces)
                return Insert(box);
            std::copy_n(outside.begin(), parts, rest.begin() + std::ptrdiff_t(kept));
            kept += parts;
        }
        pieces = rest;
        count = kept;
    }
    for (std::size_t p = 0; p < count; ++p)
        Insert(pieces[p]);
}

std::size_t Damage::Subtract(const PixelBox& box, const PixelBox& hole, std::array<PixelBox, 4>& outside)
{
    if (!box.Overlaps(hole)) {
        outside[0] = box;
        return 1;
    }
    std::size_t count = 0;
    const auto add = [&](PixelBox part) {
        if (!part.IsEmpty())
            outside[count++] = part;
    };
    // Below and above the hole across the whole box, then left and right of it between.
    add({box.min, {box.max.x, hole.min.y}});
    add({{box.min.x, hole.max.y}, box.max});
    const int low = std::max(box.min.y, hole.min.y);
    const int high = std::min(box.max.y, hole.max.y);
    add({{box.min.x, low}, {hole.min.x, high}});
    add({{hole.max.x, low}, {box.max.x, high}});
    return count;
}

void Damage::Insert(PixelBox box)
{
    // A box that overlaps others takes them in.
    for (std::size_t i = 0; i < _count;) {
        if (_boxes[i].Overlaps(box)) {
            box = box.Joined(_boxes[i]);
            _boxes[i] = _boxes[--_count];
            i = 0;
        } else {
            ++i;
        }
    }
    if (_count < MaxBoxes) {
        _boxes[_count++] = box;
        return;
    }
    // Full: the box joins the one that grows least by it.
    std::size_t best = 0;
    long long bestGrowth = -1;
    for (std::size_t i = 0; i < _count; ++i) {
        const long long growth = _boxes[i].Joined(box).Area() - _boxes[i].Area();
        if (bestGrowth < 0 || growth < bestGrowth) {
            best = i;
            bestGrowth = growth;
        }
    }
    const PixelBox joined = _boxes[best].Joined(box);
    _boxes[best] = _boxes[--_count];
    Insert(joined);
}

long long Damage::Area() const
{
    long long area = 0;
    for (const PixelBox& box : Boxes())
        area += box.Area();
    return area;
}

} // namespace engine
