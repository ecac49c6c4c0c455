#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The controls that every panel of the editor is made of. Each records where it lies in the widget map under its
// label (the part before any "##"), and answers true in the frame in which the designer changed its value.
namespace editor::widgets {

/// The number that a field's text spells with a decimal point, whatever the locale; none for text that is no finite
/// number ("abc", "1,5", "nan"). Blanks around it are allowed; empty is 0 only where `emptyIsZero`.
std::optional<double> ParseFieldNumber(std::string_view text, bool emptyIsZero);
/// A slider's caption: the value rounded to two decimals, ties to even (0.125 shows 0.12), as the shortest text.
std::string SliderCaption(float value);
/// "#rrggbb" in lower case, from that text or from "rrggbb"; none for another.
std::optional<std::string> ParseHexColor(std::string_view text);

/// `width` 0 fits the caption.
bool Button(const char* label, float width = 0);
bool Checkbox(const char* label, bool& value);

/// Applies the text when its edit ends (Enter, Tab, the focus lost), and only if it changed; Escape restores it.
bool TextField(const char* label, std::string& value);
/// The same for a number. Text that is no number turns the field red and says so in the status line, "EditLightPanel
/// Range: 'abc' is not a number", and nothing is applied.
bool NumberField(const char* label, float& value, bool emptyIsZero = false);
bool NumberField(const char* label, int& value, bool emptyIsZero = false);

/// A drop-down whose list can be searched; picking an item counts even if it is the one shown. `selected` is -1 for
/// none. Each item is in the widget map as "Label/item" while the list is open.
bool Choice(const char* label, std::span<const std::string> items, int& selected);

/// A colour as "#rrggbb": a picker beside its text, which applies as a text field does.
bool ColorField(const char* label, std::string& hex);

/// A slider whose caption shows two decimals.
bool Slider(const char* label, float& value, float min, float max);

} // namespace editor::widgets
