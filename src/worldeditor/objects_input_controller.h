#pragma once

#include "worldeditor/editor_data.h"
#include "worldeditor/vocabulary.h"

#include <functional>
#include <memory>
#include <vector>

namespace game {
class BaseEditorObject;
}

namespace editor {

class PrefabObjectsEditController;
class SaveController;
class SortObjectsEditController;
enum class SaveType;

/// One decoration or template under a point of the world.
struct PickedObject {
    game::BaseEditorObject* object = nullptr;
    /// From the point to where the object stands.
    float distance = 0;
};

/// The decorations and templates whose drawing covers the world point, nearest to it first, and among those as near
/// the one drawn in front first. Hidden ones are not there.
std::vector<PickedObject> PickObjects(Vec2 world, const SortObjectsEditController& decorations,
                                      const PrefabObjectsEditController& templates);

/// What the mouse does to decorations and templates. With a decoration or a template as the brush a left press
/// places one at the pointer, and saves its file; the rest of the stroke places nothing more. With no brush a left
/// drag moves the object under the pointer, which is saved where it is let go; Delete lists what stands under the
/// pointer, to remove one; a double click opens the panel of what stands there.
class ObjectsInputController final : public Object {
public:
    struct Context {
        EditorData& data;
        SortObjectsEditController& decorations;
        PrefabObjectsEditController& templates;
        SaveController& save;
        /// The world point under a point of the screen.
        std::function<Vec2(Vec2)> toWorld;
        /// What a decoration to be placed becomes instead, where it answers true: a part of the look drawn into.
        std::function<bool(const game::SortObjectModel&)> intoLook = {};
    };

    explicit ObjectsInputController(Context context);

    void OnMouseDown(Vec2 screen);
    void OnMouseDrag(Vec2 screen, bool left);
    void OnMouseUp(Vec2 screen);
    void OnDoubleClick(Vec2 screen);
    void OnDelete(Vec2 screen);
    /// Removes the object from its layer and the document, and saves its file.
    void DeleteObject(game::BaseEditorObject& object);

    /// A new decoration of the brush at the world point, as the working state's settings say, with the next id.
    std::shared_ptr<game::SortObjectModel> NewDecoration(const EditorBrush& brush, Vec2 world) const;
    /// A new template of the brush at the world point, sorted by its y, with the next id.
    std::shared_ptr<game::PrefabObjectModel> NewTemplate(const EditorBrush& brush, Vec2 world) const;

    /// The object being moved, or null.
    game::BaseEditorObject* Moving() const { return _editObject.Get(); }

private:
    /// Places the brush's decoration or template at the world point, unless the stroke has placed one already.
    void Place(const EditorBrush& brush, Vec2 world);
    /// With a brush held, the stroke is the brush's: it places, where the brush is a decoration or a template, and
    /// moves nothing. False with no brush.
    bool PlaceByBrush(Vec2 world);
    /// Saves the file of a change made now. The change is noted as an edit first: a save that fails leaves it to be
    /// asked about on leaving.
    void SaveAtOnce(SaveType type);

    Context _context;
    Ref<game::BaseEditorObject> _editObject;
    Vec2 _startPos{0};
    Vec2 prevPos{0};
    bool _doubleClickHandled = false;
};

} // namespace editor
