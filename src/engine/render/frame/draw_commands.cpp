#include "engine/render/frame/draw_commands.h"

#include <algorithm>
#include <ranges>

namespace engine {
namespace {

/// Whether the command only draws lists, shows the window or frees what nothing uses, so that doing it again changes no
/// pixel.
bool Repeatable(const DrawCommand& command)
{
    return std::holds_alternative<command::Draw>(command) || std::holds_alternative<command::Present>(command) ||
           std::holds_alternative<command::CollectGarbage>(command);
}

/// Whether the command leaves pixels where it is carried out.
bool Shows(const DrawCommand& command)
{
    return std::holds_alternative<command::Draw>(command) || std::holds_alternative<command::Present>(command);
}

bool SameDraw(const DrawCommand& a, const DrawCommand& b)
{
    if (a.index() != b.index())
        return false;
    const auto* draw = std::get_if<command::Draw>(&a);
    if (!draw)
        return true;
    const command::Draw& other = std::get<command::Draw>(b);
    RenderPass pass = draw->pass;
    if (!draw->list->ReadsTime())
        pass.seconds = other.pass.seconds;
    return pass == other.pass && draw->list->DrawsTheSameAs(*other.list);
}

} // namespace

void DrawCommands::Clear()
{
    _commands.clear();
    for (std::size_t i = 0; i < _listsUsed; ++i)
        _lists[i]->Clear();
    _listsUsed = 0;
}

bool DrawCommands::DrawsTheSameAs(const DrawCommands& other) const
{
    // What `other` sent ahead of its drawing is on the graphics card now, as it was when it drew.
    return std::ranges::all_of(_commands, Repeatable) &&
           std::ranges::equal(_commands | std::views::filter(Shows), other._commands | std::views::filter(Shows),
                              SameDraw);
}

DrawList& DrawCommands::NewList()
{
    if (_listsUsed == _lists.size())
        _lists.push_back(std::make_unique<DrawList>());
    DrawList& list = *_lists[_listsUsed++];
    list.Clear();
    return list;
}

} // namespace engine
