#include "worldeditor/panels/daytime_panel.h"

#include "core/dispatch/event_aggregator.h"
#include "world/atmosphere/global_effect_system.h"
#include "worldeditor/panels/widgets.h"

#include <imgui.h>

namespace editor {
namespace {

constexpr float ButtonWidth = 180;

/// The effects that a designer can look at, in the order of their buttons; the world's "None" has none.
constexpr std::pair<game::GlobalEffectType, const char*> Effects[] = {
    {game::GlobalEffectType::Day, "Day"},
    {game::GlobalEffectType::Night, "Night"},
    {game::GlobalEffectType::FogLight, "Light fog"},
    {game::GlobalEffectType::FogHard, "Strong fog"},
    {game::GlobalEffectType::Duskfall, "Dusk"},
};

} // namespace

int DaytimePanelController::WindowFlags() const
{
    return ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse;
}

void DaytimePanelController::DrawContents()
{
    for (const auto& [type, caption] : Effects)
        if (widgets::Button(caption, ButtonWidth))
            SetDayTime(type);
    if (widgets::Button("Close", ButtonWidth))
        Close();
}

void DaytimePanelController::SetDayTime(game::GlobalEffectType type)
{
    game::EventAggregator::Invoke(game::GlobalEffectChangeEvent{type});
}

} // namespace editor
