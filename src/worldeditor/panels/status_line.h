#pragma once

#include "engine/base/ambient.h"

#include <string>

namespace editor {

/// The line under the editor's top bar that tells the designer what the last action did or why it did nothing. A
/// message stays until the next one replaces it.
class StatusLine : public engine::Ambient<StatusLine> {
public:
    enum class Kind { Note, Warning };

    void Show(std::string text, Kind kind = Kind::Note);
    void Warn(std::string text) { Show(std::move(text), Kind::Warning); }

    const std::string& Text() const { return _text; }
    Kind GetKind() const { return _kind; }

private:
    std::string _text;
    Kind _kind = Kind::Note;
};

} // namespace editor
