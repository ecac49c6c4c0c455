/*
 * Runs ImGui within the engine's frame and leaves what the panels draw in _picture, which the
 * render system shows as its overlay. The first BeginFrame, WantsPointer or WantsKeyboard at a new
 * Now() feeds the input and opens an ImGui frame; EndFrame closes it and repaints the picture. The
 * layer owns the context, the font file and the font texture, to which ImGui holds bare pointers.
 * ImGui measures y from the top and the engine from the bottom, so positions are turned over
 * wherever they pass between the two.
 */
#include "engine/imgui/imgui_layer.h"

#include "engine/imgui/imgui_painter.h"
#include "engine/input/input.h"
#include "engine/platform/engine.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/time/scheduler.h"

#include <imgui.h>

namespace engine {
namespace {

/// ImGui's keys for text editing, and the engine's that stand for them.
constexpr std::pair<ImGuiKey, Key> KeyTable[] = {
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},
    {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_PageUp, Key::PageUp},
    {ImGuiKey_PageDown, Key::PageDown},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Insert, Key::Insert},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Space, Key::Space},
    {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_KeyPadEnter, Key::Enter},
    {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_A, Key::A},
    {ImGuiKey_C, Key::C},
    {ImGuiKey_V, Key::V},
    {ImGuiKey_X, Key::X},
    {ImGuiKey_Y, Key::Y},
    {ImGuiKey_Z, Key::Z},
};
// KeysDown is indexed with the engine's own key numbers, so all of them must fit into it.
static_assert(int(Key::Count) <= int(sizeof ImGuiIO::KeysDown / sizeof(bool)));

/// ImGui asks for a frame that takes time.
constexpr float ShortestFrameSeconds = 1.0f / 1000;

/// The island's palette, as panels wear it: cream paper, brown ink, wood for titles, turquoise for what is chosen.
ImVec4 Hex(std::uint32_t rgb, float alpha = 1)
{
    // Ink, 0x6b3a1c, gives 107, 58 and 28 out of 255, or about 0.42, 0.23 and 0.11.
    return {float((rgb >> 16) & 0xff) / 255, float((rgb >> 8) & 0xff) / 255, float(rgb & 0xff) / 255, alpha};
}

const char* ReadClipboard(void* layer)
{
    // The pointer is the string set as ClipboardUserData. ImGui gets only a bare pointer to the
    // characters, so they must live on after the return, and they do until the next read.
    std::string& text = *static_cast<std::string*>(layer);
    text = Engine::Current().GetDesktop().Clipboard();
    return text.c_str();
}

void WriteClipboard(void*, const char* text)
{
    Engine::Current().GetDesktop().SetClipboard(text);
}

} // namespace

void ImGuiSprite(const Sprite& sprite, glm::vec2 size)
{
    // A size of zero asks for the sprite's own.
    if (size == glm::vec2())
        size = sprite.rect.Size();
    // The painter turns ImGui's coordinates, from the top, into the engine's, from the bottom.
    const Rect uv = sprite.Uv();
    // A sprite with v from 0.25 to 0.5 is passed as 0.5 to 0.75. ImGui keeps the bare texture
    // pointer in its draw list, so the texture must live until EndFrame has painted.
    ImGui::Image(sprite.texture.get(), {size.x, size.y}, {uv.min.x, 1 - uv.max.y}, {uv.max.x, 1 - uv.min.y});
}

ImGuiLayer::ImGuiLayer(std::string fontFile, float fontPixels)
    : _context(ImGui::CreateContext()), _fontFile(std::move(fontFile))
{
    // CreateContext leaves a context that is already current in place, so this one has to be
    // chosen before GetIO.
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    // Without these names ImGui writes no settings or log file, so panels do not keep their places
    // from one run to the next.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.ConfigFlags &= ~ImGuiConfigFlags_NavEnableKeyboard;
    // This lets ImGui put more vertices in a list than its 16-bit indices can reach. In return,
    // the painter must add the vertex offset of each draw command.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.BackendRendererName = "brambleford";
    // KeyMap says at which index of KeysDown ImGui finds each of its keys. Both of its Enter keys
    // lead to the same one.
    for (const auto& [imguiKey, key] : KeyTable)
        io.KeyMap[imguiKey] = int(key);
    io.ClipboardUserData = &_clipboard;
    io.GetClipboardTextFn = ReadClipboard;
    io.SetClipboardTextFn = WriteClipboard;
    SetStyle();
    // The atlas must be built before the first NewFrame.
    BuildFont(fontPixels);
    RenderSystem::Current().SetOverlay(&_picture);
}

ImGuiLayer::~ImGuiLayer()
{
    // The overlay is a pointer to a member, so it is taken back before the layer goes. At the end
    // of a run the render system may have gone first.
    if (RenderSystem::Exists())
        RenderSystem::Current().SetOverlay(nullptr);
    ImGui::DestroyContext(_context);
}

bool ImGuiLayer::BeginFrame()
{
    ImGui::SetCurrentContext(_context);
    // Frames are told apart by their time. Later calls at the same time return true while the
    // frame is open and false once EndFrame has closed it, so a second one cannot start and
    // replace the picture.
    if (_frameTime == Now())
        return _inFrame;
    // A frame that was never ended shows nothing.
    if (_inFrame)
        ImGui::EndFrame();
    // NewFrame works from the input it finds in the IO, so this has to come before it.
    FeedInput();
    ImGui::NewFrame();
    _inFrame = true;
    _frameTime = Now();
    return true;
}

void ImGuiLayer::EndFrame()
{
    ImGui::SetCurrentContext(_context);
    // Without an open frame there is nothing to render, and the picture stays as it was.
    if (!_inFrame)
        return;
    _inFrame = false;
    ImGui::Render();
    _picture.Clear();
    PaintImGui(*ImGui::GetDrawData(), _picture);
}

bool ImGuiLayer::WantsPointer()
{
    // NewFrame works out the capture flags, so the frame is opened first if nobody has done so.
    // Otherwise the answer would belong to an earlier frame.
    BeginFrame();
    return ImGui::GetIO().WantCaptureMouse;
}

bool ImGuiLayer::WantsKeyboard()
{
    BeginFrame();
    return ImGui::GetIO().WantCaptureKeyboard;
}

glm::vec2 ImGuiLayer::ToScreen(glm::vec2 point) const
{
    // On a screen 720 high, a point 100 from the top is 620 from the bottom.
    return {point.x, float(Screen::Current().Height()) - point.y};
}

void ImGuiLayer::FeedInput()
{
    ImGuiIO& io = ImGui::GetIO();
    const glm::ivec2 screen = Screen::Current().Size();
    io.DisplaySize = ImVec2(float(screen.x), float(screen.y));
    io.DeltaTime = std::max(DeltaTime(), ShortestFrameSeconds);

    const Input& input = Input::Current();
    const bool pointing = input.IsHovering() || !input.Fingers().empty();
    const glm::vec2 pointer = input.PointerPosition();
    // The lowest float tells ImGui that there is no pointer. Without it, a panel would still count
    // as hovered after the finger is lifted.
    io.MousePos = pointing ? ImVec2(pointer.x, float(screen.y) - pointer.y) : ImVec2(-FLT_MAX, -FLT_MAX);
    io.MouseDown[ImGuiMouseButton_Left] = input.IsHeld(MouseButton::Left);
    io.MouseDown[ImGuiMouseButton_Right] = input.IsHeld(MouseButton::Right);
    io.MouseDown[ImGuiMouseButton_Middle] = input.IsHeld(MouseButton::Middle);
    io.MouseWheel = input.Wheel();

    // A key pressed and let go between two frames is no longer held. WasPressed shows it as down
    // for one frame, so that ImGui notices the stroke.
    for (int key = 0; key < int(Key::Count); ++key)
        io.KeysDown[key] = input.IsHeld(Key(key)) || input.WasPressed(Key(key));
    io.KeyCtrl = input.IsHeld(Key::Control);
    io.KeyShift = input.IsHeld(Key::Shift);
    io.KeyAlt = input.IsHeld(Key::Alt);
    // Text arrives as characters, apart from the keys, which serve for editing and shortcuts.
    // Other kinds of typing are passed over.
    for (const Typing& typed : input.Typed())
        if (const auto* text = std::get_if<TextTyped>(&typed))
            io.AddInputCharactersUTF8(text->utf8.c_str());
}

void ImGuiLayer::BuildFont(float pixels)
{
    ImGuiIO& io = ImGui::GetIO();
    ImFontConfig config;
    // The atlas would otherwise free the bytes itself, though they belong to _fontFile. That
    // string must stay unchanged as long as the atlas refers to it.
    config.FontDataOwnedByAtlas = false;
    config.OversampleH = 2;
    config.OversampleV = 2;
    // Pairs of first and last character, ended by a zero. The atlas keeps the pointer and reads it
    // when it is built, so the array is static.
    static constexpr ImWchar Ranges[] = {
        0x0020, 0x00ff, // Latin and its supplement
        0x0100, 0x017f, // Latin Extended-A
        0x0400, 0x052f, // Cyrillic
        0x2000, 0x206f, // punctuation: dashes, quotes, the ellipsis
        0,
    };
    if (!io.Fonts->AddFontFromMemoryTTF(_fontFile.data(), int(_fontFile.size()), pixels, &config, Ranges))
        throw std::runtime_error("the panels' font could not be read");

    unsigned char* alpha = nullptr;
    int width = 0, height = 0;
    // This builds the atlas and returns a pointer into its own memory, which is valid until
    // ClearTexData.
    io.Fonts->GetTexDataAsAlpha8(&alpha, &width, &height);
    // White glyphs whose alpha is their coverage, multiplied by it as every picture of the engine is.
    Bitmap pixelsOfAtlas({width, height});
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) {
            const std::uint8_t a = alpha[row * width + x];
            pixelsOfAtlas.Set(x, row, {a, a, a, a});
        }
    _fontTexture = std::make_shared<Texture>(std::move(pixelsOfAtlas), Sampling{.mipmaps = false});
    // ImGui hands this pointer back with its draw commands, just as it does the one from
    // ImGuiSprite. It is bare, so _fontTexture keeps the texture alive.
    io.Fonts->SetTexID(_fontTexture.get());
    // The pixels are in the texture by now, so the atlas can let its copy go; the glyph measures
    // stay.
    io.Fonts->ClearTexData();
}

void ImGuiLayer::SetStyle()
{
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {12, 10};
    style.FramePadding = {8, 5};
    style.ItemSpacing = {8, 7};
    style.ItemInnerSpacing = {6, 5};
    style.ScrollbarSize = 14;
    style.GrabMinSize = 10;
    style.WindowRounding = 8;
    style.ChildRounding = 6;
    style.FrameRounding = 6;
    style.PopupRounding = 6;
    style.ScrollbarRounding = 7;
    style.GrabRounding = 6;
    style.TabRounding = 6;
    style.WindowBorderSize = 2;
    style.FrameBorderSize = 1;
    style.PopupBorderSize = 2;
    style.WindowTitleAlign = {0.5f, 0.5f};

    constexpr std::uint32_t Ink = 0x6b3a1c, InkSoft = 0xa3744a, CreamLight = 0xfffdf3, Cream = 0xfff1d0,
                            CreamDark = 0xf0d6a4, CreamOutline = 0xb98d56, WoodLight = 0xeeb46e, Wood = 0xc98240,
                            WoodDark = 0x96552a, WoodOutline = 0x5a2f17, Sand = 0xf7d994, SandDark = 0xdfb266,
                            Water = 0x3fdcd4, WaterDark = 0x14a5b8, WaterLight = 0xb8fbf1, White = 0xffffff,
                            Shadow = 0x2b1608;
    // Each slot of the style with its colour of the palette, and its opacity.
    const struct {
        ImGuiCol_ slot;
        std::uint32_t rgb;
        // Entries that give no opacity are opaque, and those with 0 are not seen at all.
        float alpha = 1;
    } palette[] = {
        {ImGuiCol_Text, Ink},
        {ImGuiCol_TextDisabled, InkSoft},
        {ImGuiCol_WindowBg, Cream},
        {ImGuiCol_ChildBg, CreamLight, 0.6f},
        {ImGuiCol_PopupBg, CreamLight, 0.99f},
        {ImGuiCol_Border, CreamOutline},
        {ImGuiCol_BorderShadow, Shadow, 0},
        {ImGuiCol_FrameBg, White},
        {ImGuiCol_FrameBgHovered, CreamLight},
        {ImGuiCol_FrameBgActive, WaterLight},
        {ImGuiCol_TitleBg, Sand},
        {ImGuiCol_TitleBgActive, WoodLight},
        {ImGuiCol_TitleBgCollapsed, Sand, 0.8f},
        {ImGuiCol_MenuBarBg, CreamDark},
        {ImGuiCol_ScrollbarBg, CreamDark, 0.5f},
        {ImGuiCol_ScrollbarGrab, SandDark},
        {ImGuiCol_ScrollbarGrabHovered, Wood},
        {ImGuiCol_ScrollbarGrabActive, WoodDark},
        {ImGuiCol_CheckMark, WaterDark},
        {ImGuiCol_SliderGrab, SandDark},
        {ImGuiCol_SliderGrabActive, Wood},
        {ImGuiCol_Button, Sand},
        {ImGuiCol_ButtonHovered, SandDark},
        {ImGuiCol_ButtonActive, WoodLight},
        {ImGuiCol_Header, CreamDark},
        {ImGuiCol_HeaderHovered, Sand},
        {ImGuiCol_HeaderActive, SandDark},
        {ImGuiCol_Separator, CreamOutline, 0.6f},
        {ImGuiCol_SeparatorHovered, Wood},
        {ImGuiCol_SeparatorActive, WoodDark},
        {ImGuiCol_ResizeGrip, SandDark, 0.5f},
        {ImGuiCol_ResizeGripHovered, Wood},
        {ImGuiCol_ResizeGripActive, WoodDark},
        {ImGuiCol_Tab, CreamDark},
        {ImGuiCol_TabHovered, Sand},
        {ImGuiCol_TabActive, SandDark},
        {ImGuiCol_TabUnfocused, CreamDark},
        {ImGuiCol_TabUnfocusedActive, Sand},
        {ImGuiCol_TableHeaderBg, CreamDark},
        {ImGuiCol_TableBorderStrong, CreamOutline},
        {ImGuiCol_TableBorderLight, CreamDark},
        {ImGuiCol_TableRowBg, White, 0},
        {ImGuiCol_TableRowBgAlt, CreamLight, 0.5f},
        {ImGuiCol_TextSelectedBg, Water, 0.45f},
        {ImGuiCol_DragDropTarget, Water},
        {ImGuiCol_NavHighlight, WaterDark},
        {ImGuiCol_ModalWindowDimBg, WoodOutline, 0.35f},
        {ImGuiCol_PlotHistogram, Water},
        {ImGuiCol_PlotLines, WoodDark},
    };
    // A slot that the table leaves out keeps the colour that ImGui gave it when the context was
    // created.
    for (const auto& [slot, rgb, alpha] : palette)
        style.Colors[slot] = Hex(rgb, alpha);
}

} // namespace engine
