/*
 * Builds the holes in the tutorial's dim screen, over board cells, interface elements or world
 * objects. A hole is made of mesh shapes, of pictures copied or taken from the target, or of both,
 * gathered around the hole's own origin. The builder then hands Appear a pose source, a function
 * that tells where the hole belongs and at what scale. Place multiplies that scale by the current
 * zoom, which shrinks to 1 as the hole appears. Shapes and pictures add up until Clear, so a hole
 * has to be cleared before it shows something else.
 */
#include "meta/story/tutorial/overlay/tutorial_holes.h"

#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/image.h"
#include "gamefield/rules/geometry/geometric_util.h"
#include "gui/view_manager.h"
#include "meta/story/tutorial/overlay/hole_shapes.h"

namespace game {
namespace {

constexpr float StartZoom = 10;
constexpr float AppearSeconds = 0.5f;
constexpr float WorldPictureAppearSeconds = 1;

float CanvasScale()
{
    // Turns sizes in interface units into world units for the poses below.
    return Views().MainCanvas().GetNode().LocalScale().x;
}

float SecondsFor(const TutorialModel::StepHighlight& highlight, float seconds = AppearSeconds)
{
    // Zero seconds makes Appear skip the zoom and put the hole at its final scale at once.
    return highlight.suppressAnimation ? 0 : seconds;
}

/// None when the highlight leaves its size to be measured.
std::optional<glm::ivec2> GivenSize(const TutorialModel::StepHighlight& highlight)
{
    // Only 0 by 0 counts as left out.
    const glm::ivec2 size(highlight.width, highlight.height);
    return size == glm::ivec2(0) ? std::nullopt : std::optional(size);
}

/// The greatest width and the greatest height among the node and those below it.
Vec2 LargestSize(const Node& node)
{
    // Width and height are taken separately: a node of 100 by 20 with a child of 60 by 50 gives
    // 100 by 50. Positions and scales play no part.
    Vec2 size = node.Size();
    for (const auto& child : node.Children())
        size = glm::max(size, LargestSize(*child));
    return size;
}

// Joins the world bounds of the live renderers in the subtree; a node that has none falls back to
// its own rectangle.
Rect DrawnBounds(const Node& node)
{
    std::optional<Rect> bounds;
    for (const engine::Renderer* renderer : node.GetAllInChildren<engine::Renderer>())
        if (renderer->IsLive())
            bounds = bounds ? bounds->Joined(renderer->WorldBounds()) : renderer->WorldBounds();
    return bounds.value_or(node.WorldRect());
}

/// A canvas would lift its part out of the picture, and a control would answer to its group.
bool IsMereLook(Component& component)
{
    return component.AsDrawable() && !dynamic_cast<Canvas*>(&component) && !dynamic_cast<engine::Control*>(&component);
}

} // namespace

REGISTER_COMPONENT(TutorialGameFieldHole);
REGISTER_COMPONENT(TutorialGuiHole);
REGISTER_COMPONENT(TutorialWorldHole);

void TutorialBaseHole::Describe(Fields<TutorialBaseHole>& fields)
{
    fields.Required("pictures", &TutorialBaseHole::_pictures);
}

// Dropping the pose source as well leaves Place with nothing to do until the next Appear.
void TutorialBaseHole::Clear()
{
    GetNode().Require<engine::MeshRenderer>().SetMesh({});
    _pictures->DestroyChildren();
    _appearing.Kill();
    _pose = nullptr;
}

void TutorialBaseHole::AddShape(const engine::Mesh& shape)
{
    auto& renderer = GetNode().Require<engine::MeshRenderer>();
    // Works on a copy of the current mesh, so the new shape joins those already there instead of
    // replacing them.
    engine::Mesh combined = renderer.GetMesh();
    combined.Append(shape);
    renderer.SetMesh(std::move(combined));
}

void TutorialBaseHole::AddShape(HighlightShape shape, glm::ivec2 size)
{
    const Vec2 halfSize = size / 2;
    AddShape(shape == HighlightShape::ellipse ? HoleShapes::Ellipse(halfSize) : HoleShapes::RoundedRectangle(halfSize));
}

// Returns a copy stripped down to its drawable parts, centred in the hole and of the original's
// size; callers then adjust its position or scale.
Node& TutorialBaseHole::AddPicture(const Node& original)
{
    // The copy sleeps until the end of the frame has removed its behaviour, so that none of that ever runs.
    _pictures->SetActive(false);
    Node& copy = original.Clone(*_pictures);
    Ref<Component> lastRemoved;
    for (Component* component : copy.GetAllInChildren<Component>()) {
        if (!IsMereLook(*component)) {
            component->Remove();
            // The reference turns empty once the component is really gone, which is what
            // RevealPictures waits for. If nothing had to be removed, it is empty from the start
            // and there is no wait.
            lastRemoved = component;
        }
    }
    // Not awaited: the copy is laid out below while it may still be hidden.
    RevealPictures(lastRemoved);

    copy.SetLayer(GetNode().Layer());
    // With both anchors at the centre, a stretched element no longer takes its size from its
    // parent, so the size set next is the one it keeps.
    copy.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    copy.SetSize(original.Size());
    copy.SetLocalPosition(Vec3(0));
    return copy;
}

Task<> TutorialBaseHole::RevealPictures(Ref<Component> lastRemoved)
{
    while (lastRemoved)
        co_await NextFrame();
    // The pictures' node may have been destroyed during the wait.
    if (_pictures)
        _pictures->SetActive(true);
}

// The source is kept and asked again at each Place, so a pose computed from a live node follows
// that node. The final Place puts the hole at its starting zoom right away, without waiting for
// the tween's first step.
void TutorialBaseHole::Appear(PoseSource pose, float seconds)
{
    _pose = std::move(pose);
    _appearing.Kill();
    _zoom = seconds > 0 ? StartZoom : 1;
    if (seconds > 0) {
        _appearing = engine::tween::Float(this, StartZoom, 1, seconds, [this](float zoom) {
                         _zoom = zoom;
                     }).Eased(engine::Ease::OutCubic);
    }
    Place();
}

void TutorialBaseHole::Place()
{
    // A source that gives no pose, as when its target is gone, leaves the hole where it was. With
    // a pose scale of 0.5, the zoom takes the hole from a scale of 5 down to 0.5.
    if (const std::optional<Pose> pose = _pose ? _pose() : std::nullopt) {
        GetNode().SetPosition({pose->position, 0});
        GetNode().SetLocalScale(pose->scale * _zoom);
    }
}

// Cells.

void TutorialGameFieldHole::buildGamefieldHightlights(const GameFieldGeometricUtil& geometry,
                                                      const std::vector<int>& indexes, float scale, Vec2 offset)
{
    if (indexes.empty())
        return;

    // The average of the cells' positions. The mesh is built around it, so the zoom closes in on
    // the middle of the group.
    Vec2 center(0);
    for (const int index : indexes)
        center += Vec2(geometry.indexToPosition(index)) / float(indexes.size());
    AddShape(HoleShapes::Cells(geometry, indexes, center));
    // The pose is fixed here and does not follow the board later. A centre of (100, 50) with a
    // scale of 0.5 and an offset of (10, 0) puts the hole at (60, 25).
    Appear([pose = Pose{center * scale + offset, scale}] { return pose; }, AppearSeconds);
}

// The interface.

void TutorialGuiHole::Build(Node& target, const GuiHighlight& highlight)
{
    if (highlight.shape == HighlightShape::none)
        buildGUIHighlight(target, highlight);
    else
        BuildShape(target, highlight);
}

void TutorialGuiHole::BuildShape(Ref<Node> target, const GuiHighlight& highlight)
{
    // The expansion applies to a measured size only; a given one is used as it is.
    AddShape(highlight.shape, GivenSize(highlight).value_or(glm::ivec2(LargestSize(*target)) + highlight.expand));
    const auto pose = [target, offset = Vec2(highlight.offset)]() -> std::optional<Pose> {
        if (!target)
            return std::nullopt;
        // The rectangle's centre is used because the shape's mesh lies around its own middle,
        // wherever the target's pivot is.
        return Pose{target->WorldRect().Center() + offset, CanvasScale()};
    };
    Appear(pose, SecondsFor(highlight));
}

void TutorialGuiHole::buildGUIHighlight(Ref<Node> target, const GuiHighlight& highlight)
{
    Node& copy = AddPicture(*target);
    // The pose already carries the target's world scale, so a scale kept on the copy would count
    // twice.
    copy.SetLocalScale(1);
    if (highlight.makeNonTransparent)
        for (Image* image : copy.GetAllInChildren<Image>())
            image->SetAlpha(1);

    // An element that has yet to pop in is shown at the size that it will have.
    const auto pose = [target, offset = Vec2(highlight.offset)]() -> std::optional<Pose> {
        if (!target)
            return std::nullopt;
        const float scale = target->WorldScale().x;
        return Pose{Vec2(target->Position()) + offset, scale != 0 ? scale : CanvasScale()};
    };
    Appear(pose, SecondsFor(highlight));
}

// The list must not be empty: the joined bounds and the first element are both read without a
// check.
void TutorialGuiHole::buildGUIHighlights(const std::vector<GuiTutorHighlight>& elements, Vec2 commonOffset)
{
    std::optional<Rect> bounds;
    for (const auto& [element, highlight] : elements) {
        Node& copy = AddPicture(*element);
        // Without a highlight of its own, an element keeps its local position, which preserves the
        // arrangement of elements under one parent.
        copy.SetLocalPosition(highlight ? highlight->offset : element->LocalPosition());
        const Rect area = Rect::Around(copy.LocalPosition(), copy.Size());
        bounds = bounds ? bounds->Joined(area) : area;
    }
    // Brings the middle of the group to the hole's origin: bounds centred on (30, -10) move the
    // pictures by (-30, 10).
    Pictures().SetLocalPosition({-bounds->Center(), 0});

    // Only the first element is followed; the others keep their places relative to it.
    const auto pose = [first = elements.front().element, commonOffset]() -> std::optional<Pose> {
        if (!first)
            return std::nullopt;
        return Pose{Vec2(first->Position()) + commonOffset, CanvasScale()};
    };
    Appear(pose, AppearSeconds);
}

// The world.

void TutorialWorldHole::Build(Node& target, const WorldHighlight& highlight, bool needClone)
{
    if (highlight.shape == HighlightShape::none)
        return buildWorldObjectHighlight(target, highlight, needClone);

    // The shape must be measured before the target is destroyed. Its pose holds plain values and
    // no reference to the target, so it outlives it.
    BuildShape(target, highlight);
    if (!needClone)
        target.Destroy();
}

void TutorialWorldHole::BuildShape(const Node& target, const WorldHighlight& highlight)
{
    // A size that is given is in the units of the interface; one that is measured, in those of the world.
    const std::optional<glm::ivec2> givenSize = GivenSize(highlight);
    const Rect bounds = DrawnBounds(target);
    const Vec2 center = (givenSize ? Vec2(target.Position()) : bounds.Center()) + Vec2(highlight.offset);
    AddShape(highlight.shape, givenSize.value_or(bounds.Size()));
    // A given width of 100 at a canvas scale of 0.5 covers 50 world units, while a measured width
    // of 50 is used at scale 1.
    Appear([=] { return Pose{center, givenSize ? CanvasScale() : 1}; }, SecondsFor(highlight));
}

void TutorialWorldHole::buildWorldObjectHighlight(Node& target, const WorldHighlight& highlight, bool needClone)
{
    // The bounds, position and scale are read before the target can be moved under the hole, which
    // would change them.
    const Vec2 center = DrawnBounds(target).Center();
    const Vec2 fromCenter = Vec2(target.Position()) - center;
    const Vec3 scale = target.WorldScale();

    Node& picture = needClone ? AddPicture(target) : target;
    // Without cloning, the hole takes the target itself, which keeps its behaviour and is
    // destroyed with the other pictures by Clear.
    if (!needClone) {
        picture.SetParent(Pictures());
        picture.SetLayer(GetNode().Layer());
    }
    // Puts the drawn middle, not the pivot, at the hole's origin: a target at (10, 0) drawn around
    // (10, 5) goes to (0, -5).
    picture.SetLocalPosition({fromCenter, 0});
    picture.SetLocalScale(scale);
    Appear([pose = Pose{center + Vec2(highlight.offset)}] { return pose; },
           SecondsFor(highlight, WorldPictureAppearSeconds));
}

} // namespace game
