/*
 * Logs each message at the level of its kind before moving it into the line, where it replaces the
 * last one.
 */
#include "worldeditor/panels/status_line.h"

#include "engine/base/log.h"

namespace editor {

void StatusLine::Show(std::string text, Kind kind)
{
    if (kind == Kind::Warning)
        engine::Log::Warning("{}", text);
    else
        engine::Log::Info("{}", text);
    _text = std::move(text);
    _kind = kind;
}

} // namespace editor
