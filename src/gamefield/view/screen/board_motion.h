#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace game {

/// Moves the board as a whole. Its own node scrolls and the content below it shakes, so that an earthquake in the
/// middle of a scroll cannot leave the board out of place.
class BoardMotion final : public Component {
public:
    static void Describe(Fields<BoardMotion>& fields);

    /// The parent of all that lies on the board. Its origin is the centre of the first cell.
    Node& Content() const { return *_content; }

    void PlaceAt(Vec2 position);
    /// From where a scroll that is under way would have ended.
    void ScrollBy(Vec2 cells, float seconds, float delay);
    /// Does nothing if the board is shaking by then.
    void ShowEarthQuake(float delay);

private:
    Routine ShakeAfter(float delay);

    Ref<Node> _content;
    engine::Tween _scroll;
    engine::Tween _earthQuake;
};

} // namespace game
