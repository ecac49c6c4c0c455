#pragma once

#include "core/vocabulary.h"

#include <deque>

namespace game {

/// Inactive copies of one node, reused oldest first. It grows when it runs dry, and never shrinks.
class NodePool {
public:
    /// `original` is inactive and is never handed out. The copies wait beside it.
    NodePool(Node& original, int count);

    Node& Original() const { return *_original; }

    /// An active copy.
    Node& Take();

    /// Deactivates a copy and brings it back from wherever it was attached.
    void Give(Node& copy);

private:
    void Grow();

    Ref<Node> _original;
    std::deque<Ref<Node>> _idle;
};

} // namespace game
