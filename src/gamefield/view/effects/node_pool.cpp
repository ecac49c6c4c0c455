#include "gamefield/view/effects/node_pool.h"

#include "engine/scene/node.h"

namespace game {

// Clones a node beside itself ahead of need, and lends the copies from the front of a queue that
// takes them back at its end.
NodePool::NodePool(Node& original, int count) : _original(original)
{
    while (std::ssize(_idle) < count)
        Grow();
}

void NodePool::Grow()
{
    _idle.emplace_back(_original->Clone(*_original->Parent()));
}

Node& NodePool::Take()
{
    if (_idle.empty())
        Grow();
    Node& copy = *_idle.front();
    _idle.pop_front();
    copy.SetActive(true);
    return copy;
}

void NodePool::Give(Node& copy)
{
    copy.SetActive(false);
    // A copy may come back while still attached to an icon or a carrier.
    if (copy.Parent() != _original->Parent())
        copy.SetParent(*_original->Parent());
    _idle.emplace_back(copy);
}

} // namespace game
