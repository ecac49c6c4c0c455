/*
 * Every setter here stores its value before it raises its signal, so a listener that reads the
 * state back finds the new one. The brush, the status and the start of draw mode signal on each
 * call, even for an equal value.
 */
#include "worldeditor/editor_data.h"

#include <utility>

namespace editor {

void EditorData::SetCurrentBrush(std::optional<EditorBrush> brush)
{
    _currentBrush = std::move(brush);
    BrushActivate.Raise(_currentBrush);
}

void EditorData::SetStatus(std::string text)
{
    _status = std::move(text);
    Log::Info("status: {}", _status);
    StatusChanged.Raise(_status);
}

void EditorData::ToggleHidden(HideType layer)
{
    bool& hidden = _hidden[std::size_t(layer)];
    hidden = !hidden;
    HiddenChanged.Raise(layer, hidden);
}

void EditorData::SetLampsLit(bool lit)
{
    // The exchange hands back the old value, so setting the same state twice signals once.
    if (std::exchange(_lampsLit, lit) != lit)
        LampsLitChanged.Raise(lit);
}

void EditorData::SetDrawMode(std::shared_ptr<game::UpgradeVisualModel> look,
                             std::shared_ptr<game::KeyObjectUpgradeModel> stage, game::KeyObjectType kind)
{
    _currentVisual = std::move(look);
    _currentUpgrade = std::move(stage);
    _keyObjectType = kind;
    DrawModeChanged.Raise();
}

void EditorData::EndDrawMode()
{
    if (!_currentVisual && !_currentUpgrade)
        return;
    _currentVisual = nullptr;
    _currentUpgrade = nullptr;
    _keyObjectType = game::KeyObjectType::Object;
    DrawModeChanged.Raise();
}

} // namespace editor
