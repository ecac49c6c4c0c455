#pragma once

#include "core/vocabulary.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

#include <vector>

namespace game {

class BoardMesh;
struct GameField;

/// One continuous sheet under all the ice, the stones or the amber, with a rim along its outline. Each cell is four
/// quarters, chosen from a grid of 6 by 6 pieces by its covered neighbours. During a level a sheet only shrinks.
class GameFieldTileBackgroundController final : public Component {
public:
    enum class TYPE { GLASS, CRAB, RESIN };

    static void Describe(Fields<GameFieldTileBackgroundController>& fields);

    /// The field must last until the next `build`, or as long as this is active.
    void build(const GameField& field);
    /// Takes the cell out of the sheet after `delay`, if nothing covers it by then.
    void updateCell(int index, float delay);
    bool IsDrawn(int index) const { return _covered[index]; }

private:
    void LateUpdate() override;

    bool IsCoveredInModel(int index) const;
    bool IsDrawnAt(glm::ivec2 place) const;
    void Rebuild();
    void AddQuarter(BoardMesh& mesh, int index, int quarter) const;

    TYPE _cellType = TYPE::GLASS;
    engine::SpritePtr _pieces;
    /// The width of the grid's four inner columns and rows, in 512ths of the picture.
    int _cellSize = 0;

    const GameField* _field = nullptr;
    std::vector<bool> _covered;
    /// Counts the builds, so that a wait from before the last one is dropped.
    int _builds = 0;
    /// Those whose wait has ended in this frame.
    std::vector<int> _dueIndexes;
};

} // namespace game
