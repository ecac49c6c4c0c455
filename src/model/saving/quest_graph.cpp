/*
 * Orders quests so that each comes after all that lead to it. The constructor counts the incoming
 * links, and taking a quest lowers the counts of its successors. The walk uses the graph up, so
 * call `NextGroup` until it returns an empty group.
 */
#include "model/saving/quest_graph.h"

#include "model/lookup.h"
#include "model/story/quest_model.h"

namespace game {

// The nodes keep raw pointers, so the quests must outlive the graph.
QuestGraph::QuestGraph(const std::vector<std::shared_ptr<QuestItemModel>>& quests)
{
    std::map<std::string_view, int> indexes;
    for (const auto& quest : quests) {
        if (!indexes.emplace(quest->id, int(_nodes.size())).second)
            throw std::runtime_error(fmt::format("there are two quests \"{}\"", quest->id));
        _nodes.push_back({quest.get()});
    }

    // A second pass, so that a quest can lead to one listed after it.
    for (QuestNode& node : _nodes) {
        for (const std::string& id : node.quest->nextQuestsId) {
            const auto next = indexes.find(id);
            if (next == indexes.end())
                throw std::runtime_error(fmt::format("\"{}\" leads to \"{}\", which is no quest", node.quest->id, id));
            node.next.push_back(next->second);
            ++_nodes[next->second].waitingFor;
        }
    }

    if (!_nodes.empty())
        AddReady(0);
}

QuestGraph::Group QuestGraph::NextGroup()
{
    Group group;
    // If A leads to B and C, and both lead to D, the groups are A, B, C and then D alone.
    while (ReadyCount() > (group.empty() ? 0 : 1))
        group.push_back(TakeReady());
    return group;
}

const QuestItemModel* QuestGraph::TakeReady()
{
    const auto slot =
        std::ranges::find_if(_slots, [this](std::optional<int> node) { return node && _nodes[*node].waitingFor == 0; });
    if (slot == _slots.end())
        throw std::runtime_error("some quests wait for each other, or for one that is never reached");

    // The slot is emptied before the successors are added, so the first new one continues this
    // branch in the same place.
    const QuestNode& taken = _nodes[*std::exchange(*slot, std::nullopt)];
    _freedSlots.push_back(slot - _slots.begin());
    if (ReadyCount() == 0) {
        _slots.clear();
        _freedSlots.clear();
    }

    for (const int next : taken.next) {
        --_nodes[next].waitingFor;
        AddReady(next);
    }
    return taken.quest;
}

void QuestGraph::AddReady(int node)
{
    // D is reached from both B and C; a second entry would return it twice.
    if (Contains(_slots, std::optional(node)))
        return;
    if (_freedSlots.empty()) {
        _slots.push_back(node);
    } else {
        _slots[_freedSlots.back()] = node;
        _freedSlots.pop_back();
    }
}

} // namespace game
