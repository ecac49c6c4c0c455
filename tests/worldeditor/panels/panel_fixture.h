#pragma once

#include "engine/assets/assets.h"
#include "engine/imgui/imgui_layer.h"
#include "support/engine/engine_driver.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/editor_system_controller.h"
#include "worldeditor/panels/editor_view_manager.h"
#include "worldeditor/panels/widget_map.h"

#include <gtest/gtest.h>

namespace editor {

/// A panel drawn by a function of the test.
class TestPanel final : public NamedPanel {
public:
    explicit TestPanel(EDITOR_PANELS kind, std::function<void()> draw = [] {}) : NamedPanel(kind), draw(std::move(draw))
    {
    }

    void DrawContents() override { draw(); }
    std::optional<Placement> FirstPlacement() const override { return Placement{40, 40, 520, 420}; }

    std::function<void()> draw;
};

/// The editor's panels over an empty world, drawn through the real renderer, with the widget map that the driver
/// points by.
class PanelFixture : public testing::Test {
protected:
    PanelFixture()
    {
        driver.Build(R"({"Camera": {"size": 360, "clearColor": "#3fdcd4"}})");
        BaseMonoController::ForgetSystem();
        BaseMonoController::SetSystemData(data);
        manager = &driver.Root().AddChild("Panels").Add<EditorViewManager>();
    }

    ~PanelFixture() override { BaseMonoController::ForgetSystem(); }

    const std::string& Status() const { return data.Status(); }

    /// The middle of a control that the last frame drew, by its name in the widget map.
    engine::Vec2 At(std::string_view name)
    {
        const engine::Rect* area = map.Find(name);
        if (!area)
            throw std::runtime_error(fmt::format("no control {} is shown", name));
        return area->Center();
    }

    void Click(std::string_view name)
    {
        const engine::Vec2 point = At(name);
        driver.MovePointer(point);
        driver.TapAt(point);
        driver.Step();
    }

    void TypeInto(std::string_view name, std::string text)
    {
        // A field selects its text when clicked, so that typing replaces it.
        Click(name);
        if (text.empty())
            driver.PressKey(engine::Key::Backspace);
        else
            driver.Type(std::move(text));
    }

    support::EngineDriver driver;
    engine::ImGuiLayer layer{engine::Assets::Current().Read(engine::AssetKind::Font, "Default"), 17};
    WidgetMap map{std::filesystem::path()};
    EditorData data;
    EditorViewManager* manager = nullptr;
};

} // namespace editor
