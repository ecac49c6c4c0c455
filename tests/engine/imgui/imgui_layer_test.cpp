#include "engine/assets/assets.h"
#include "engine/imgui/imgui_layer.h"
#include "engine/render/sprite.h"
#include "support/engine/engine_driver.h"

#include <imgui.h>

namespace engine {
namespace {

/// Runs one ImGui frame in each frame of the stage, drawing what the test asks.
class PanelFrame final : public Component {
public:
    PanelFrame(ImGuiLayer& layer, std::function<void()> draw) : _layer(layer), _draw(std::move(draw)) {}

private:
    void Update() override
    {
        _layer.BeginFrame();
        _draw();
        _layer.EndFrame();
    }

    ImGuiLayer& _layer;
    std::function<void()> _draw;
};

constexpr Pixel Backdrop{0, 0, 255, 255};

class ImGuiLayerTest : public testing::Test {
protected:
    ImGuiLayerTest()
    {
        driver.Build(R"({"Camera": {"size": 360, "clearColor": "#0000ff"}})");
        driver.Root().AddChild("Panels").Add<PanelFrame>(layer, [this] { draw(); });
        driver.Step();
    }

    /// A window whose top left corner is `corner` pixels from the screen's top left.
    static void Place(const char* title, glm::vec2 corner, glm::vec2 size)
    {
        ImGui::SetNextWindowPos({corner.x, corner.y});
        ImGui::SetNextWindowSize({size.x, size.y});
        ImGui::Begin(title, nullptr, ImGuiWindowFlags_NoSavedSettings);
    }

    /// The middle of the last item, as the driver points at it.
    Vec2 MiddleOfItem() const
    {
        const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
        return layer.ToScreen({(min.x + max.x) / 2, (min.y + max.y) / 2});
    }

    static bool IsBackdrop(Pixel pixel)
    {
        return glm::all(glm::lessThan(glm::abs(glm::ivec4(pixel) - glm::ivec4(Backdrop)), glm::ivec4(3)));
    }

    support::EngineDriver driver;
    ImGuiLayer layer{Assets::Current().Read(AssetKind::Font, "Default"), 18};
    std::function<void()> draw = [] {};
};

TEST_F(ImGuiLayerTest, AWindowIsDrawnOverTheWorldInItsPlace)
{
    char name[32] = "Lamp_1";
    float brightness = 0.5f;
    draw = [&] {
        Place("Light", {100, 80}, {420, 220});
        ImGui::TextUnformatted("A lamp by the harbour, lit at dusk");
        ImGui::InputText("Name", name, sizeof name);
        ImGui::SliderFloat("Brightness", &brightness, 0, 1, "%.2f");
        ImGui::Button("Save");
        ImGui::End();
    };
    driver.Step(2);
    driver.Screenshot("imgui_window");
    const Bitmap frame = driver.Capture();

    // Frame rows count from the top, as ImGui's do.
    EXPECT_TRUE(IsBackdrop(frame.At(90, 150)));
    EXPECT_TRUE(IsBackdrop(frame.At(530, 150)));
    EXPECT_TRUE(IsBackdrop(frame.At(300, 310)));
    const Pixel paper = frame.At(500, 280);
    EXPECT_GT(paper.r, 240);
    EXPECT_GT(paper.g, 220);
    EXPECT_LT(paper.b, 225);

    // The caption's line holds dark ink and nothing of the backdrop.
    int ink = 0;
    for (int x = 110; x < 400; ++x)
        for (int row = 112; row < 132; ++row)
            if (const Pixel pixel = frame.At(x, row); pixel.r < 160 && pixel.b < 100)
                ++ink;
    EXPECT_GT(ink, 200);
}

TEST_F(ImGuiLayerTest, WhatOverrunsAWindowIsCutAtItsEdge)
{
    draw = [] {
        Place("Narrow", {100, 100}, {160, 200});
        ImGui::Button("A button far wider than its window", {600, 120});
        ImGui::End();
    };
    driver.Step(2);
    const Bitmap frame = driver.Capture();

    // The button would reach x = 712; the window ends at 260, less its border.
    for (int x = 262; x < 720; x += 10)
        EXPECT_TRUE(IsBackdrop(frame.At(x, 180))) << x;
    // The part inside is the button's sand.
    const Pixel button = frame.At(200, 180);
    EXPECT_GT(button.r, 200);
    EXPECT_LT(button.b, 180);
}

TEST_F(ImGuiLayerTest, ASpriteIsShownUprightAndOnlyItsPartOfTheTexture)
{
    // Red and green over blue and white, top row first.
    Bitmap pixels({2, 2});
    pixels.Set(0, 0, {255, 0, 0, 255});
    pixels.Set(1, 0, {0, 255, 0, 255});
    pixels.Set(0, 1, {0, 0, 255, 255});
    pixels.Set(1, 1, {255, 255, 255, 255});
    const auto texture = std::make_shared<Texture>(std::move(pixels), Sampling{.mipmaps = false});
    const SpritePtr whole = Sprite::Of(texture);
    Sprite green = *whole;
    green.rect = {{1, 1}, {2, 2}};
    ImVec2 first{}, second{};
    draw = [&] {
        Place("Sprites", {100, 100}, {400, 300});
        ImGuiSprite(*whole, {80, 80});
        first = ImGui::GetItemRectMin();
        ImGuiSprite(green, {40, 40});
        second = ImGui::GetItemRectMin();
        ImGui::End();
    };
    driver.Step(2);
    const Bitmap frame = driver.Capture();
    // The texture is sampled smoothly, so each quarter is looked at near its middle, for the colour that leads there.
    const auto colourAt = [&](ImVec2 corner, float x, float y) {
        const Pixel pixel = frame.At(int(corner.x + x), int(corner.y + y));
        if (pixel.r > 200 && pixel.g > 200 && pixel.b > 200)
            return 'w';
        return pixel.r > 200 ? 'r' : pixel.g > 200 ? 'g' : pixel.b > 200 ? 'b' : '?';
    };
    EXPECT_EQ(std::string(
                  {colourAt(first, 10, 10), colourAt(first, 70, 10), colourAt(first, 10, 70), colourAt(first, 70, 70)}),
              "rgbw");
    EXPECT_EQ(colourAt(second, 20, 20), 'g') << "only the sprite's part";
}

TEST_F(ImGuiLayerTest, ThePointerPressesButtonsAndTheKeyboardTypesIntoFields)
{
    int clicks = 0;
    char text[32] = "";
    Vec2 button{}, field{};
    draw = [&] {
        Place("Tools", {50, 50}, {300, 160});
        if (ImGui::Button("Press"))
            ++clicks;
        button = MiddleOfItem();
        ImGui::InputText("Id", text, sizeof text);
        field = MiddleOfItem();
        ImGui::End();
    };
    driver.Step();

    driver.MovePointer({900, 100});
    EXPECT_FALSE(layer.WantsPointer());
    driver.MovePointer(button);
    EXPECT_TRUE(layer.WantsPointer());
    driver.TapAt(button);
    driver.Step();
    EXPECT_EQ(clicks, 1);

    EXPECT_FALSE(layer.WantsKeyboard());
    driver.TapAt(field);
    driver.Type("KO_hotel");
    EXPECT_TRUE(layer.WantsKeyboard());
    EXPECT_STREQ(text, "KO_hotel");
    driver.PressKey(Key::Backspace);
    driver.PressKey(Key::Enter);
    driver.Step();
    EXPECT_STREQ(text, "KO_hote");
    EXPECT_FALSE(layer.WantsKeyboard());
}

} // namespace
} // namespace engine
