/*
 * Collects the areas of one frame's controls in _building and publishes them as _shown when the
 * frame ends, so that lookups see whole frames only. Scopes push and pop the names that Record
 * puts before a label. BeginFrame has to come before the first control and EndFrame after the
 * last.
 */
#include "worldeditor/panels/widget_map.h"

#include "engine/base/log.h"
#include "engine/json/json_writer.h"

#include <cstdlib>
#include <fstream>

namespace editor {

WidgetMap::WidgetMap()
{
    // Unset or empty, the variable leaves _file empty, and EndFrame then writes nothing.
    if (const char* file = std::getenv("BRAMBLEFORD_EDITOR_WIDGETS"); file && *file)
        _file = file;
}

WidgetMap::Scope::Scope(std::string name)
{
    if (Exists())
        Current()._scopes.push_back(std::move(name));
}

WidgetMap::Scope::~Scope()
{
    // BeginFrame clears the scopes, so one that lives across it finds nothing to pop.
    if (Exists() && !Current()._scopes.empty())
        Current()._scopes.pop_back();
}

void WidgetMap::BeginFrame()
{
    _building.clear();
    _scopes.clear();
}

void WidgetMap::EndFrame()
{
    // An unchanged frame costs a comparison and no write.
    if (_building == _shown)
        return;
    _shown = _building;
    if (!_file.empty())
        Write();
}

void WidgetMap::Record(std::string_view label, const engine::Rect& area)
{
    // The first of two controls of one name keeps it: a repeated name is a fault of the panel, not of the map.
    _building.try_emplace(NameOf(label), area);
}

std::string WidgetMap::NameOf(std::string_view label) const
{
    std::string name;
    // Outermost first: scopes "Zones" and "3" with the label "Name" give "Zones/3/Name".
    for (const std::string& scope : _scopes)
        name += scope + "/";
    return name.append(label);
}

const engine::Rect* WidgetMap::Find(std::string_view name) const
{
    // The pointer leads into _shown, so it must not be kept past the next EndFrame.
    const auto found = _shown.find(name);
    return found != _shown.end() ? &found->second : nullptr;
}

void WidgetMap::Write() const
{
    // {"Settings/Save": [left, bottom, right, top], ...}
    engine::JsonWriter writer({.indented = true});
    writer.BeginObject();
    for (const auto& [name, area] : _shown) {
        writer.Key(name);
        writer.BeginArray();
        for (const float value : {area.min.x, area.min.y, area.max.x, area.max.y})
            writer.Float(value);
        writer.EndArray();
    }
    writer.EndObject();
    // Written beside and renamed, so that a script never reads half a map.
    const std::filesystem::path temporary = _file.string() + ".writing";
    {
        // The inner block closes the file before it is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << writer.TakeText();
        if (!out) {
            engine::Log::Warning("The widget map could not be written to {}", temporary.string());
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, _file, error);
    if (error)
        engine::Log::Warning("The widget map could not be written to {}: {}", _file.string(), error.message());
}

} // namespace editor
