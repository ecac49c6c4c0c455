#pragma once

#include "worldeditor/vocabulary.h"

#include <memory>

namespace game {
struct KeyObjectModel;
struct KeyObjectUpgradeModel;
struct SortObjectModel;
struct WorldEditorBrush;
} // namespace game

namespace editor {

class EditorData;
class EditorModel;
class KeyObjectsEditController;
class SaveController;
class TileEditController;

/// Drawing into a building's look, while the working state names one (a look panel's draw mode): a painted cell becomes
/// a tile of that look instead of ground, and a placed sprite its part instead of a decoration. The building that holds
/// the look shows it meanwhile, built again at each change as the game draws it, and shows the look that its
/// description names again when draw mode ends. A placed part is saved in keyObjects.json at once, as a decoration is
/// in its file; painted tiles go with the next save, as ground does.
class DrawMode final : public Object {
public:
    struct Context {
        EditorData& data;
        EditorModel& document;
        SaveController& save;
        TileEditController& ground;
        KeyObjectsEditController& buildings;
    };

    explicit DrawMode(Context context);

    /// The one way a cell is painted with a tile brush: into the look drawn into, where draw mode is on, else the
    /// ground. A look keeps a cell once: painted again, its tile takes the brush's picture, and nothing changes where
    /// the brush painted it already. Answers whether anything changed.
    bool Paint(Vec2 cell, const game::WorldEditorBrush& brush);
    /// Makes the decoration that a click would place a part of the look drawn into; answers whether it did, which it
    /// never does outside draw mode.
    bool Place(const game::SortObjectModel& decoration);

private:
    struct Drawn {
        std::shared_ptr<game::KeyObjectModel> keyObject;
        std::shared_ptr<game::KeyObjectUpgradeModel> stage;
    };
    /// The building whose look is drawn into, and the stage that holds the look; none, with the reason in the status
    /// line, for a look that no building holds.
    Drawn Target() const;
    bool PaintLook(Vec2 cell, const game::WorldEditorBrush& brush);
    /// Shows the look drawn into on its building, or the building's own look once draw mode has ended.
    void Follow();

    Context _context;
};

} // namespace editor
