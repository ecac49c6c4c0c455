/*
 * Loads no scene and only writes a line to the log.
 */
#include "worldeditor/editor_core_application.h"

#include "engine/base/log.h"

namespace editor {

void EditorCoreApplication::LoadScene()
{
    engine::Log::Info("This build has no world editor");
}

} // namespace editor
