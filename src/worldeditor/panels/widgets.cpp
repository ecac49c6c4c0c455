/*
 * Wraps ImGui's controls so that each one records its area in the widget map, and adds fields that
 * hand over a value only when an edit ends. Text, number and colour fields share EditedText, which
 * keeps the typed text in a FieldState between frames; the caller parses the result and either
 * stores it or marks the state as refused. A refused text stays in the field in red, and Refuse
 * puts the reason in the status line. Recording reads ImGui's last item, so it has to follow the
 * control directly.
 */
#include "worldeditor/panels/widgets.h"

#include "engine/base/strings.h"
#include "engine/imgui/imgui_layer.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/editor_system_controller.h"
#include "worldeditor/panels/name_filter.h"
#include "worldeditor/panels/widget_map.h"

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <cmath>
#include <unordered_map>

namespace editor::widgets {
namespace {

constexpr ImU32 RefusedFill = IM_COL32(255, 214, 204, 255);
constexpr ImU32 RefusedEdge = IM_COL32(196, 42, 46, 255);
constexpr float ColorSwatchWidth = 36;

/// What a field keeps between frames while it is edited, or after its text was refused. A field that was not drawn in
/// the frame before starts afresh, so that a panel opened again shows its model's values.
struct FieldState {
    // What the field displays, which differs from the model's value while the designer types or
    // after a refusal.
    std::string text;
    bool editing = false;
    bool refused = false;
    // Stored with the frame number because each ImGui context counts its own frames.
    const ImGuiContext* context = nullptr;
    int frame = -1;
};

FieldState& FieldStateOf(const char* label)
{
    static std::unordered_map<ImGuiID, FieldState> states;
    // The id depends on ImGui's current id stack as well as on the label, so a caller that asks
    // again must do so under the same PushID. The reference outlasts later insertions, as
    // unordered_map does not move its elements.
    FieldState& state = states[ImGui::GetID(label)];
    const ImGuiContext* context = ImGui::GetCurrentContext();
    const int frame = ImGui::GetFrameCount();
    // The callers of EditedText ask for the state again in the same frame. Without this return the
    // next test would take the field for one not drawn in the frame before, and wipe it.
    if (state.frame == frame && state.context == context)
        return state;
    // A field drawn in frame 41 keeps its state in 42; if it is next drawn in 50, typed text and
    // refusal are gone.
    if (state.context != context || state.frame != frame - 1)
        state = {};
    state.context = context;
    state.frame = frame;
    return state;
}

std::string_view Caption(const char* label)
{
    const std::string_view text = label;
    // "Radius##2" gives "Radius", and a label without "##" is kept whole, since substr takes npos
    // as up to the end.
    return text.substr(0, text.find("##"));
}

/// Records the last item in the widget map.
void RecordItem(std::string_view name)
{
    if (!WidgetMap::Exists() || !engine::ImGuiLayer::Exists())
        return;
    const engine::ImGuiLayer& layer = engine::ImGuiLayer::Current();
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    // ImGui's y grows downwards, so the bottom left corner pairs the smallest x with the largest
    // y.
    const glm::vec2 bottomLeft = layer.ToScreen({min.x, max.y}), topRight = layer.ToScreen({max.x, min.y});
    WidgetMap::Current().Record(name, {bottomLeft, topRight});
}

void Refuse(const char* label, std::string_view why)
{
    // The map's name tells which panel or row the field is in; its slashes become spaces, so
    // "Zones/3/Radius" is shown as "Zones 3 Radius".
    std::string field = WidgetMap::Exists() ? WidgetMap::Current().NameOf(Caption(label)) : std::string(label);
    std::ranges::replace(field, '/', ' ');
    if (EditorData* data = BaseMonoController::EditorData())
        data->SetStatus(fmt::format("{}: {}", field, why));
}

/// Draws a text input over `shown`, the value as text. Answers the text when an edit ended with other text than the
/// value's, or with text that was refused before; none while editing, after Escape or when nothing changed.
std::optional<std::string> EditedText(const char* label, const std::string& shown, ImGuiInputTextFlags flags = 0)
{
    FieldState& state = FieldStateOf(label);
    // While the field is idle it follows the model in each frame; during an edit or after a
    // refusal the typed text must not be overwritten.
    if (!state.editing && !state.refused)
        state.text = shown;
    if (state.refused) {
        ImGui::PushStyleColor(ImGuiCol_FrameBg, RefusedFill);
        ImGui::PushStyleColor(ImGuiCol_Border, RefusedEdge);
    }
    ImGui::InputText(label, &state.text, flags | ImGuiInputTextFlags_AutoSelectAll);
    // Nothing between push and pop changes `refused`, so the two colours pushed are the two
    // popped.
    if (state.refused)
        ImGui::PopStyleColor(2);
    RecordItem(Caption(label));

    if (ImGui::IsItemActivated())
        state.editing = true;
    if (!ImGui::IsItemDeactivated())
        return std::nullopt;
    state.editing = false;
    // Escape gives up a refusal along with the edit and returns to the model's value.
    if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape))) {
        state.refused = false;
        state.text = shown;
        return std::nullopt;
    }
    // A refused field goes on even when its text equals the value. After "5x" was refused over 5,
    // typing "5" has to reach the caller, which alone clears the red.
    if (state.text == shown && !state.refused)
        return std::nullopt;
    return state.text;
}

template <class Number>
bool EditNumber(const char* label, Number& value, bool emptyIsZero)
{
    const std::optional<std::string> text = EditedText(label, fmt::format("{}", value));
    if (!text)
        return false;
    FieldState& state = FieldStateOf(label);
    const std::optional<double> number = ParseFieldNumber(*text, emptyIsZero);
    // Only integer types are tested for a fraction. In an int field "2.5" is reported as not a
    // whole number and "abc" as not a number; a missing number passes here so that the message can
    // tell the two apart.
    const bool whole = !number || !std::is_integral_v<Number> || std::trunc(*number) == *number;
    if (!number || !whole) {
        state.refused = true;
        Refuse(label, fmt::format("'{}' is not {}", *text, number ? "a whole number" : "a number"));
        return false;
    }
    state.refused = false;
    // Compared after the conversion: "5.0" over 5 is accepted, but answers false since the value
    // is the same.
    const Number old = std::exchange(value, Number(*number));
    return old != value;
}

} // namespace

// Reads " +2.5 " as 2.5. Blank text is zero or no number, as the caller chooses, and infinity and
// NaN count as no number.
std::optional<double> ParseFieldNumber(std::string_view text, bool emptyIsZero)
{
    text = engine::Trim(text);
    if (text.empty())
        return emptyIsZero ? std::optional(0.0) : std::nullopt;
    // from_chars takes no sign of plus, which people type.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    const std::optional<double> number = engine::ParseNumber<double>(text);
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    return number;
}

std::string SliderCaption(float value)
{
    // nearbyint rounds ties to even in the default rounding mode.
    const double rounded = std::nearbyint(double(value) * 100) / 100;
    // -0.001 rounds to negative zero, which would be printed as "-0"; the comparison holds for it
    // too and puts plain zero in its place.
    return fmt::format("{}", rounded == 0 ? 0.0 : rounded);
}

// Answers one form for all spellings: " FF9626" and "#ff9626" both give "#ff9626". The short form
// "#fff" is refused by its length.
std::optional<std::string> ParseHexColor(std::string_view text)
{
    text = engine::Trim(text);
    if (text.starts_with('#'))
        text.remove_prefix(1);
    if (text.size() != 6 || !engine::ParseNumber<unsigned>(text, 16))
        return std::nullopt;
    std::string hex = "#";
    for (const char c : text)
        hex += char(std::tolower(static_cast<unsigned char>(c)));
    return hex;
}

bool Button(const char* label, float width)
{
    // A width of 0 lets ImGui fit the button to its caption.
    const bool pressed = ImGui::Button(label, {width, 0});
    RecordItem(Caption(label));
    return pressed;
}

bool Checkbox(const char* label, bool& value)
{
    const bool changed = ImGui::Checkbox(label, &value);
    RecordItem(Caption(label));
    return changed;
}

bool TextField(const char* label, std::string& value)
{
    const std::optional<std::string> text = EditedText(label, value);
    if (!text)
        return false;
    // Any text is accepted, so this field never enters the refused state.
    value = *text;
    return true;
}

bool NumberField(const char* label, float& value, bool emptyIsZero)
{
    return EditNumber(label, value, emptyIsZero);
}

bool NumberField(const char* label, int& value, bool emptyIsZero)
{
    return EditNumber(label, value, emptyIsZero);
}

// True in the frame an item is clicked, even the one already selected; otherwise `selected` is
// left as it was.
bool Choice(const char* label, std::span<const std::string> items, int& selected)
{
    // An index outside the list, such as -1, shows an empty preview.
    const bool valid = selected >= 0 && std::size_t(selected) < items.size();
    const char* preview = valid ? items[std::size_t(selected)].c_str() : "";
    const bool open = ImGui::BeginCombo(label, preview, ImGuiComboFlags_HeightLarge);
    RecordItem(Caption(label));
    if (!open)
        return false;

    // One search text serves all the choices, so it is cleared whenever a list opens.
    static std::string search;
    if (ImGui::IsWindowAppearing()) {
        search.clear();
        ImGui::SetKeyboardFocusHere();
    }
    ImGui::SetNextItemWidth(-FLT_MIN);
    ImGui::InputTextWithHint("##search", "Search", &search);
    const std::string list = std::string(Caption(label));
    bool picked = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!search.empty() && !ContainsIgnoringCase(items[i], search))
            continue;
        // The index as id keeps items of the same name apart for ImGui. It counts in the whole
        // list, so `selected` is right under a filter too.
        ImGui::PushID(int(i));
        if (ImGui::Selectable(items[i].c_str(), int(i) == selected)) {
            selected = int(i);
            picked = true;
        }
        // Named after its list, as in "Zones/Kind/Mill", because the popup pushes no scope of its
        // own.
        RecordItem(list + "/" + items[i]);
        ImGui::PopID();
    }
    ImGui::EndCombo();
    return picked;
}

bool ColorField(const char* label, std::string& hex)
{
    // Keeps the "##picker" ids of several colour fields apart.
    ImGui::PushID(label);
    const unsigned rgb = ParseHexColor(hex) ? *engine::ParseNumber<unsigned>(std::string_view(hex).substr(1), 16) : 0;
    float color[3] = {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255};
    bool changed = false;
    if (ImGui::ColorEdit3("##picker", color, ImGuiColorEditFlags_NoInputs | ImGuiColorEditFlags_NoLabel)) {
        // 0.59 gives 150.45, rounded to 150 and written as "96". The clamp holds each channel to
        // two digits.
        const auto channel = [](float value) { return unsigned(std::lround(std::clamp(value, 0.f, 1.f) * 255)); };
        hex = fmt::format("#{:02x}{:02x}{:02x}", channel(color[0]), channel(color[1]), channel(color[2]));
        changed = true;
    }
    ImGui::SameLine();
    // Leaves room for the swatch: 200 becomes 164, but never less than 72.
    ImGui::SetNextItemWidth(std::max(ImGui::CalcItemWidth() - ColorSwatchWidth, ColorSwatchWidth * 2));
    const std::string name = std::string(Caption(label));
    if (const std::optional<std::string> text = EditedText(fmt::format("{}##text", name).c_str(), hex)) {
        // The same label as above and still before PopID, or the refusal would land in another
        // field's state.
        FieldState& state = FieldStateOf(fmt::format("{}##text", name).c_str());
        if (const std::optional<std::string> parsed = ParseHexColor(*text)) {
            state.refused = false;
            // Has to be compared before `hex` is overwritten.
            changed = *parsed != hex;
            hex = *parsed;
        } else {
            state.refused = true;
            Refuse(label, fmt::format("'{}' is not a colour such as #ff9626", *text));
        }
    }
    ImGui::PopID();
    return changed;
}

bool Slider(const char* label, float& value, float min, float max)
{
    const std::string caption = SliderCaption(value);
    // The caption serves as ImGui's format string: it holds no percent sign, so it is shown as it
    // is. The flag stops ImGui from rounding the value itself by that text.
    const bool changed = ImGui::SliderFloat(label, &value, min, max, caption.c_str(), ImGuiSliderFlags_NoRoundToFormat);
    RecordItem(Caption(label));
    return changed;
}

} // namespace editor::widgets
