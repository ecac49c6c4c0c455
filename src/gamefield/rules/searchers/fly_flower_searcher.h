#pragma once

namespace game {
class Attempt;
}

/// Flowers are not struck but need a free way down to their exit, so a flying chip looks for what holds them back.
/// Both searches return `NoIndex` if they find nothing.
namespace game::FlyFlowerSearcher {

/// A flower's cover, or something in the column under a flower.
int search(Attempt& attempt, int rocketIndex);

/// For flowers that stand on solid wall: something in a column beside them, into which they could slide.
int searchDiagonalTargets(Attempt& attempt);

} // namespace game::FlyFlowerSearcher
