#pragma once

#include "engine/base/ambient.h"
#include "engine/base/math.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace editor {

/// Where each labelled control of the panels lay in the last frame, in screen pixels from the bottom left, named
/// "Panel/Label", or "Panel/row id/Label" inside a list's row: the driver of the journeys and the real-window scripts
/// point at them as a designer would. With `BRAMBLEFORD_EDITOR_WIDGETS=FILE` each frame whose map changed writes it to
/// that file as JSON, replacing the file whole.
class WidgetMap : public engine::Ambient<WidgetMap> {
public:
    /// Reads the file to write from the environment.
    WidgetMap();
    explicit WidgetMap(std::filesystem::path file) : _file(std::move(file)) {}

    /// Names the controls recorded while it lives after a panel, or a row inside one.
    class Scope {
    public:
        explicit Scope(std::string name);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    /// Starts a frame's map.
    void BeginFrame();
    /// Takes the frame's map as the one to answer with, and writes it when it changed.
    void EndFrame();

    /// Records a control of the current scope by its label; `area` is in screen pixels from the bottom left.
    void Record(std::string_view label, const engine::Rect& area);
    /// The full name that a control of that label gets in the current scope.
    std::string NameOf(std::string_view label) const;

    /// From the last frame that ended.
    const std::map<std::string, engine::Rect, std::less<>>& Areas() const { return _shown; }
    const engine::Rect* Find(std::string_view name) const;

private:
    void Write() const;

    std::filesystem::path _file;
    std::vector<std::string> _scopes;
    std::map<std::string, engine::Rect, std::less<>> _building;
    std::map<std::string, engine::Rect, std::less<>> _shown;
};

} // namespace editor
