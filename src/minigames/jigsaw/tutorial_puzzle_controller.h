#pragma once

#include "minigames/jigsaw/puzzle_controller.h"

namespace engine {
class Image;
}

namespace game {

/// The first jigsaw: the pieces start where the template lists them, and only the second piece moves, guided by the
/// hand, until the player joins it to the first. Then every piece is free and the tutorial ends.
class TutorialPuzzleController final : public PuzzleController {
public:
    /// Where a listed piece starts, in the puzzle's space.
    struct InitialPiecePosition {
        static void Describe(Fields<InitialPiecePosition>& fields);

        Ref<PuzzleMiniGamePieceController> piece;
        Vec2 position{0};
    };

    static void Describe(Fields<TutorialPuzzleController>& fields);

    void Init() override;
    void MixPieces() override;

    bool IsTutorialRunning() const { return _tutorialRunning; }

protected:
    void OnPieceDragEnded(PuzzleMiniGamePieceController& piece, const engine::PointerEvent& event) override;
    void OnDisabled() override;

private:
    void ShowGuide();
    void EndTutorial();
    std::optional<Vec2> StartOf(const PuzzleMiniGamePieceController& piece) const;

    std::vector<InitialPiecePosition> _initialPiecePositions;
    std::vector<Vec2> _offsets;
    Vec2 _commonOffset{0};
    Ref<PuzzleMiniGamePieceController> _firstTutorialPiece;
    Ref<PuzzleMiniGamePieceController> _secondTutorialPiece;
    /// The first tutorial piece's place in the solved picture, in the world.
    Vec3 _solvedPlace{0};
    Ref<engine::Image> _veil;
    bool _tutorialRunning = false;
};

} // namespace game
