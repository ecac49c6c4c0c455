#pragma once

#include "engine/json/fields_fwd.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "model/world/world_objects.h"
#include "worldeditor/panels/left_panel.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace editor {

class EditorResourceManager;

/// A decoration of the palette: its sprite, and the layer that it is placed in.
struct WorldEditorObject {
    static void Describe(engine::Fields<WorldEditorObject>& fields);

    std::string Sprite;
    game::OBJECT_TYPE ObjectType = game::OBJECT_TYPE::SORT;
};

/// A tab of decorations.
struct WorldEditorObjects {
    static void Describe(engine::Fields<WorldEditorObjects>& fields);

    std::string Name;
    std::vector<WorldEditorObject> objects;
};

/// A template of the palette, shown by an icon rendered from the template itself.
struct WorldEditorPrefabObject {
    static void Describe(engine::Fields<WorldEditorPrefabObject>& fields);

    std::string Prefab;
};

/// A tab of templates, and the booth whose camera renders their icons.
struct WorldEditorPrefabObjects {
    static void Describe(engine::Fields<WorldEditorPrefabObjects>& fields);

    std::string Name;
    std::vector<WorldEditorPrefabObject> PrefabObjects;
    std::string PrefabMovieBooth;
};

/// What the palette offers besides the ground, in its order.
struct PaletteGroups {
    std::vector<editor::WorldEditorObjects> WorldEditorObjects;
    std::vector<editor::WorldEditorPrefabObjects> WorldEditorPrefabObjects;
};

/// The palette's groups as designers write them: the editor's "Palette" template holds them.
class WorldEditorObjectsConfig final : public engine::Component {
public:
    static void Describe(engine::Fields<WorldEditorObjectsConfig>& fields);
    /// Those of the "Palette" template, made under `stage` for a moment.
    static PaletteGroups Read(engine::Node& stage);

    std::vector<editor::WorldEditorObjects> WorldEditorObjects;
    std::vector<editor::WorldEditorPrefabObjects> WorldEditorPrefabObjects;
};

/// Renders a template's 150 x 150 icon: the booth's first camera draws the template placed at the booth's middle.
/// The booth stands under `stage` while it renders, and goes with the template at once.
engine::SpritePtr RenderTemplateIcon(const std::string& booth, const std::string& prefab, engine::Node& stage);

/// What the palette's tabs of decorations and templates are made from.
struct PaletteSources {
    /// The sprite of that name, or null.
    std::function<engine::SpritePtr(const std::string&)> sprite;
    /// Whether a template of that name exists.
    std::function<bool(const std::string&)> hasTemplate;
    /// Renders a template's icon.
    std::function<engine::SpritePtr(const std::string& booth, const std::string& prefab)> icon;
};

/// A tab for each group of decorations, then for each group of templates, in the palette's order. An entry naming no
/// sprite or template is left out with one line in the log. A template tab renders its icons when it first shows.
std::vector<PaletteTab> ObjectTabs(const PaletteGroups& config, const PaletteSources& sources);

/// A tab for each folder of the world's sorted art, by the folders' names: placing one of its sprites makes a
/// decoration sorted among the rest.
std::vector<PaletteTab> FolderTabs(const std::map<std::string, std::vector<engine::SpritePtr>>& folders);

/// Adds the tabs of decorations and templates of the "Palette" template, then those of the folders, to the palette.
/// Icons are rendered under `stage`.
void AddObjectTabs(LeftPanelController& palette, EditorResourceManager& resources, engine::Node& stage);

} // namespace editor
