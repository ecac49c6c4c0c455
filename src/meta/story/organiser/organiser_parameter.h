#pragma once

namespace game {

enum class OrganiserTab { Quests, Chars, Diary };

/// The argument of `Window::Organiser`.
struct OrganiserParameter {
    OrganiserTab tab = OrganiserTab::Quests;
};

} // namespace game
