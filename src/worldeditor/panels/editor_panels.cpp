#include "worldeditor/panels/editor_panels.h"

#include "engine/base/enum_names.h"

namespace editor {

std::string PanelName(EDITOR_PANELS panel)
{
    return engine::EnumName(panel);
}

bool IsListRow(EDITOR_PANELS panel)
{
    return PanelName(panel).ends_with("Container") || panel == EDITOR_PANELS::LeftPanelButton ||
           panel == EDITOR_PANELS::AnimationPresetCondition;
}

} // namespace editor
