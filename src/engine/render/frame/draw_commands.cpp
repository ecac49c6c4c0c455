#include "engine/render/frame/draw_commands.h"

namespace engine {

void DrawCommands::Clear()
{
    _commands.clear();
    for (std::size_t i = 0; i < _listsUsed; ++i)
        _lists[i]->Clear();
    _listsUsed = 0;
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
