/*
 * Maps a matched shape to the special chip it earns; only a line of four passes its orientation
 * on, while T and L leave the switch for the shared bomb.
 */
#include "gamefield/rules/searchers/shape_data.h"

namespace game {

GameFieldChipData ShapeData::GetChipData() const
{
    switch (type) {
    case SHAPE_TYPE::LINE_5: return GameFieldChipData::Special(SPEC_TYPE::MULTI);
    case SHAPE_TYPE::LINE_4: return GameFieldChipData::Special(SPEC_TYPE::LINEAR_BOMB, orientation);
    case SHAPE_TYPE::Quad: return GameFieldChipData::Special(SPEC_TYPE::FLY);
    case SHAPE_TYPE::T:
    case SHAPE_TYPE::L: break;
    }
    return GameFieldChipData::Special(SPEC_TYPE::BOMB);
}

} // namespace game
