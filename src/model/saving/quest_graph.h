#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace game {

struct QuestItemModel;

/// Walks the quest line from its first quest, in an order in which it could have been played. The quests come in
/// groups: a group ends wherever the branches have narrowed to a single quest.
class QuestGraph {
public:
    using Group = std::vector<const QuestItemModel*>;

    /// Throws when two quests share an id, or one leads to a quest that is not there.
    explicit QuestGraph(const std::vector<std::shared_ptr<QuestItemModel>>& quests);

    /// Empty after the last. Throws when the walk meets quests that can never start.
    Group NextGroup();

private:
    struct QuestNode {
        const QuestItemModel* quest;
        std::vector<int> next;
        int waitingFor = 0;
    };

    const QuestItemModel* TakeReady();
    void AddReady(int node);
    int ReadyCount() const { return int(_slots.size() - _freedSlots.size()); }

    std::vector<QuestNode> _nodes;

    // The quests that have been reached. A new one takes the slot freed last, and the lowest slot goes first, so the
    // walk follows one branch before it turns to the next.
    std::vector<std::optional<int>> _slots;
    std::vector<std::size_t> _freedSlots;
};

} // namespace game
