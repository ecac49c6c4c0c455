/*
 * Makes the palette's tabs of decorations, templates and sorted folder art. AddObjectTabs drives
 * it: it reads the groups from the "Palette" template, has ObjectTabs and FolderTabs turn them
 * into tabs, and appends these to the palette. ObjectTabs reaches sprites and templates only
 * through the functions of PaletteSources. Template tabs start with buttons without icons and
 * carry a prepare function, which the palette calls when the tab first shows; it renders the icons
 * through RenderTemplateIcon.
 */
#include "worldeditor/panels/palette_data.h"

#include "engine/base/log.h"
#include "engine/json/fields.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "worldeditor/editor_resource_manager.h"

namespace editor {
namespace {

constexpr std::string_view PaletteTemplate = "Palette";
// The side of the square render target, and also what the icon's pixelsPerUnit is worked out from.
constexpr int IconPixels = 150;

/// A tab's buttons of templates, with the icons that its booth renders.
std::vector<BrushController> TemplateButtons(const WorldEditorPrefabObjects& group,
                                             const std::vector<std::string>& prefabs, const PaletteSources& sources)
{
    std::vector<BrushController> buttons;
    for (const std::string& prefab : prefabs) {
        engine::SpritePtr icon;
        // A template whose icon fails to render keeps its button: the icon stays null, the error
        // is logged, and the remaining templates still get theirs.
        try {
            icon = sources.icon(group.PrefabMovieBooth, prefab);
        } catch (const std::exception& error) {
            engine::Log::Error("The palette's {} cannot show {}: {}", group.Name, prefab, error.what());
        }
        buttons.emplace_back(icon, prefab, EditorBrush{.type = EditableType::Prefab, .name = prefab, .icon = icon});
    }
    return buttons;
}

} // namespace

REGISTER_COMPONENT(WorldEditorObjectsConfig);

// Ties the key of each field in the data to its member. The keys here and in the designers' data
// have to agree, or the field is not found.
void WorldEditorObject::Describe(engine::Fields<WorldEditorObject>& fields)
{
    fields.Add("Sprite", &WorldEditorObject::Sprite);
    fields.Add("ObjectType", &WorldEditorObject::ObjectType);
}

void WorldEditorObjects::Describe(engine::Fields<WorldEditorObjects>& fields)
{
    fields.Add("Name", &WorldEditorObjects::Name);
    fields.Add("objects", &WorldEditorObjects::objects);
}

void WorldEditorPrefabObject::Describe(engine::Fields<WorldEditorPrefabObject>& fields)
{
    fields.Add("Prefab", &WorldEditorPrefabObject::Prefab);
}

void WorldEditorPrefabObjects::Describe(engine::Fields<WorldEditorPrefabObjects>& fields)
{
    fields.Add("Name", &WorldEditorPrefabObjects::Name);
    fields.Add("PrefabObjects", &WorldEditorPrefabObjects::PrefabObjects);
    fields.Add("PrefabMovieBooth", &WorldEditorPrefabObjects::PrefabMovieBooth);
}

void WorldEditorObjectsConfig::Describe(engine::Fields<WorldEditorObjectsConfig>& fields)
{
    fields.Add("WorldEditorObjects", &WorldEditorObjectsConfig::WorldEditorObjects);
    fields.Add("WorldEditorPrefabObjects", &WorldEditorObjectsConfig::WorldEditorPrefabObjects);
}

PaletteGroups WorldEditorObjectsConfig::Read(engine::Node& stage)
{
    engine::Node& palette = engine::InstantiateInactive(PaletteTemplate, stage);
    const auto* config = palette.Get<WorldEditorObjectsConfig>();
    PaletteGroups groups;
    // The groups are copied out while the node still stands, as `config` is part of it.
    if (config)
        groups = {config->WorldEditorObjects, config->WorldEditorPrefabObjects};
    palette.Destroy();
    // Thrown only after Destroy, so that a failure leaves no node behind under the stage. The
    // pointer is merely compared with null here and no longer followed.
    if (!config)
        throw std::runtime_error("the Palette template has no WorldEditorObjectsConfig");
    return groups;
}

// Stands the booth up, draws the template in it into a texture, and wraps that texture in a sprite
// with the scale and pivot of the camera's view. Each way out destroys the booth, and the template
// with it as its child. It throws when the booth has no camera, and passes on what instantiating
// or rendering throws; TemplateButtons logs such errors.
engine::SpritePtr RenderTemplateIcon(const std::string& booth, const std::string& prefab, engine::Node& stage)
{
    engine::Node& rig = engine::Instantiate(booth, stage);
    engine::Camera* camera = rig.GetInChildren<engine::Camera>();
    if (!camera) {
        rig.Destroy();
        throw std::runtime_error(booth + " has no camera");
    }
    std::shared_ptr<engine::Texture> target = engine::Texture::RenderTarget({IconPixels, IconPixels});
    camera->SetTarget(target);
    camera->SetRoot(rig);
    try {
        engine::Node& shown = engine::Instantiate(prefab, rig);
        // The pivot worked out below takes the template to stand at the booth's origin, so any
        // position of its own is reset.
        shown.SetLocalPosition({0, 0, 0});
        camera->Render();
    } catch (...) {
        // Without this a template that fails would leave its booth standing under the stage.
        rig.Destroy();
        throw;
    }
    camera->SetTarget(nullptr);
    // Read before the booth is destroyed, for the pivot.
    const engine::Vec3 lens = camera->GetNode().LocalPosition();
    // Inactive, the booth draws nothing more, and it goes at the end of the frame.
    rig.SetActive(false);
    rig.Destroy();
    // At the camera's scale, with its pivot where the template stands, the icon covers in the world what the template
    // draws there.
    auto icon = std::make_shared<engine::Sprite>(*engine::Sprite::Of(target));
    icon->name = prefab;
    // The camera's size is half the height of its view. With a size of 1.5 the span is 3 units,
    // and the icon has 150 / 3 = 50 pixels to a unit.
    const float span = 2 * camera->Size();
    icon->pixelsPerUnit = float(IconPixels) / span;
    // The pivot is a fraction of the icon, and 0.5 is its middle. A camera 0.3 to the right of the
    // origin with a span of 3 sees the template left of the middle, at 0.5 - 0.1 = 0.4.
    icon->pivot = engine::Vec2(0.5f) - engine::Vec2(lens) / span;
    return icon;
}

std::vector<PaletteTab> ObjectTabs(const PaletteGroups& config, const PaletteSources& sources)
{
    std::vector<PaletteTab> tabs;
    for (const WorldEditorObjects& group : config.WorldEditorObjects) {
        // The reference holds only until the next tab is added to the vector, so it is not used
        // beyond this round of the loop.
        PaletteTab& tab = tabs.emplace_back(PaletteTab{.title = group.Name});
        for (const WorldEditorObject& object : group.objects) {
            engine::SpritePtr sprite = sources.sprite(object.Sprite);
            // The group's tab is added even when all its entries are left out.
            if (!sprite) {
                engine::Log::Warning("The palette's {} names no sprite {}, and leaves it out", group.Name,
                                     object.Sprite);
                continue;
            }
            tab.entries.emplace_back(sprite, object.Sprite,
                                     EditorBrush{.type = EditableType::Sort,
                                                 .name = object.Sprite,
                                                 .objectType = object.ObjectType,
                                                 .icon = sprite});
        }
    }
    for (const WorldEditorPrefabObjects& group : config.WorldEditorPrefabObjects) {
        std::vector<std::string> prefabs;
        for (const WorldEditorPrefabObject& object : group.PrefabObjects) {
            // Checked now rather than when the icons are rendered, so a missing template is logged
            // once and never gets a button.
            if (sources.hasTemplate(object.Prefab))
                prefabs.push_back(object.Prefab);
            else
                engine::Log::Warning("The palette's {} names no template {}, and leaves it out", group.Name,
                                     object.Prefab);
        }
        // Their icons are rendered once, when the tab first shows; until then the buttons show their names.
        PaletteTab& tab = tabs.emplace_back(PaletteTab{.title = group.Name});
        for (const std::string& prefab : prefabs)
            tab.entries.emplace_back(nullptr, prefab, EditorBrush{.type = EditableType::Prefab, .name = prefab});
        // Captures copies, because the function is kept in the tab and may run after `config` and
        // `sources` are gone.
        tab.prepare = [group, prefabs, sources](PaletteTab& shown) {
            // Replaces all the entries, so pointers to the earlier buttons are no longer valid;
            // updateContent drops its own before it calls this.
            shown.entries = TemplateButtons(group, prefabs, sources);
        };
    }
    return tabs;
}

std::vector<PaletteTab> FolderTabs(const std::map<std::string, std::vector<engine::SpritePtr>>& folders)
{
    std::vector<PaletteTab> tabs;
    // A map runs through its keys in order, which sorts the tabs by folder name. The sprites must
    // not be null, as their names are read.
    for (const auto& [folder, sprites] : folders) {
        PaletteTab& tab = tabs.emplace_back(PaletteTab{.title = folder});
        for (const engine::SpritePtr& sprite : sprites)
            tab.entries.emplace_back(sprite, sprite->name,
                                     EditorBrush{.type = EditableType::Sort, .name = sprite->name, .icon = sprite});
    }
    return tabs;
}

void AddObjectTabs(LeftPanelController& palette, EditorResourceManager& resources, engine::Node& stage)
{
    const PaletteSources sources{
        .sprite = [&resources](const std::string& name) -> engine::SpritePtr {
            // Asks first, so that an unknown name gives null, which ObjectTabs logs and leaves
            // out.
            return resources.HasSprite(name) ? resources.LoadSprite(name) : nullptr;
        },
        .hasTemplate = [](const std::string& name) { return engine::Stage::Current().Templates().Contains(name); },
        .icon =
            [stage = engine::Ref<engine::Node>(stage)](const std::string& booth, const std::string& prefab) {
                // May run long after AddObjectTabs has returned, when a template tab first shows,
                // so the stage must still exist then.
                return RenderTemplateIcon(booth, prefab, *stage);
            },
    };
    // AddTab appends, so tabs already in the palette keep their indices and their place in front.
    for (PaletteTab& tab : ObjectTabs(WorldEditorObjectsConfig::Read(stage), sources))
        palette.AddTab(std::move(tab));
    for (PaletteTab& tab : FolderTabs(resources.FolderSprites))
        palette.AddTab(std::move(tab));
}

} // namespace editor
