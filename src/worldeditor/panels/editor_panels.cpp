#include "worldeditor/panels/editor_panels.h"

#include "engine/base/enum_names.h"

namespace editor {

std::string PanelName(EDITOR_PANELS panel)
{
    return engine::EnumName(panel);
}

std::string PanelTitle(std::string_view name)
{
    if (name.ends_with("Panel") && name.size() > 5)
        name.remove_suffix(5);
    std::string title;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto upper = [&](std::size_t at) {
            return at < name.size() && std::isupper(static_cast<unsigned char>(name[at]));
        };
        // A word begins at a capital after a small letter, or at the last capital of a run before a small letter.
        if (i > 0 && upper(i) && (!upper(i - 1) || (i + 1 < name.size() && !upper(i + 1))))
            title += ' ';
        title += name[i];
    }
    return title;
}

bool IsListRow(EDITOR_PANELS panel)
{
    return PanelName(panel).ends_with("Container") || panel == EDITOR_PANELS::LeftPanelButton ||
           panel == EDITOR_PANELS::AnimationPresetCondition;
}

} // namespace editor
