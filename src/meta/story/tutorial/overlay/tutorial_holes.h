#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "model/story/tutorial_model.h"

namespace engine {
struct Mesh;
} // namespace engine

namespace game {

class GameFieldGeometricUtil;

/// An opening in the tutorial's dim screen: a shape that is cut out of it, or a picture of the target that is laid over
/// it. It shrinks into place from ten times its size, and then stays on its target.
class TutorialBaseHole : public Component {
public:
    static void Describe(Fields<TutorialBaseHole>& fields);

    void Clear();

protected:
    /// Where the hole rests, in world space.
    struct Pose {
        Vec2 position{0};
        float scale = 1;
    };

    /// Gives nothing once the target is gone.
    using PoseSource = std::function<std::optional<Pose>()>;

    void AddShape(const engine::Mesh& shape);
    /// An ellipse or a rounded rectangle, of a size in whole units.
    void AddShape(HighlightShape shape, glm::ivec2 size);
    /// Adds a copy that has the looks of `original` and none of its behaviour, at the hole's origin.
    Node& AddPicture(const Node& original);
    Node& Pictures() const { return *_pictures; }

    /// With no time to take, the hole is in place at once.
    void Appear(PoseSource pose, float seconds);

private:
    void LateUpdate() override { Place(); }
    void Place();
    Task<> RevealPictures(Ref<Component> lastRemoved);

    Ref<Node> _pictures;
    PoseSource _pose;
    float _zoom = 1;
    engine::Tween _appearing;
};

/// The hole for cells of the board.
class TutorialGameFieldHole final : public TutorialBaseHole {
public:
    /// `offset` is where the board's first cell lies in the world.
    void buildGamefieldHightlights(const GameFieldGeometricUtil& geometry, const std::vector<int>& indexes, float scale,
                                   Vec2 offset);
};

/// One element of a picture of several.
struct GuiTutorHighlight {
    Ref<Node> element;
    /// Its `offset` is the element's place in the picture.
    std::shared_ptr<const TutorialModel::StepHighlight> Highlight;
};

/// The hole for elements of the interface.
class TutorialGuiHole final : public TutorialBaseHole {
public:
    using GuiHighlight = TutorialModel::StepHighlight::GuiHighlight;

    void Build(Node& target, const GuiHighlight& highlight);
    /// Centres a picture of all the elements on the first of them. There must be one.
    void buildGUIHighlights(const std::vector<GuiTutorHighlight>& elements, Vec2 commonOffset);

private:
    void buildGUIHighlight(Ref<Node> target, const GuiHighlight& highlight);
    void BuildShape(Ref<Node> target, const GuiHighlight& highlight);
};

/// The hole for a building or a character.
class TutorialWorldHole final : public TutorialBaseHole {
public:
    using WorldHighlight = TutorialModel::StepHighlight::WorldHighlight;

    /// Without `needClone`, `target` is itself a picture, which the hole takes over.
    void Build(Node& target, const WorldHighlight& highlight, bool needClone);

private:
    void buildWorldObjectHighlight(Node& target, const WorldHighlight& highlight, bool needClone);
    void BuildShape(const Node& target, const WorldHighlight& highlight);
};

} // namespace game
