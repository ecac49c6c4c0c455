#pragma once

#include "gamefield/rules/model/game_field.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>

namespace game {

/// The colours with which the chips in view can match, 0 for none, in a small grid with a blank margin to the right and
/// below. The searches that run after every step of a fall compare these without minding edges, holes or covers.
class ColorWindow {
public:
    /// How far from a cell in view the grid may be read.
    static constexpr int Margin = 3;

    /// One cell in view, from which those to its right and below it are read.
    class Cursor {
    public:
        explicit Cursor(const std::uint8_t* color) : _color(color) {}
        int operator[](glm::ivec2 offset) const { return _color[offset.x + offset.y * Stride]; }

    private:
        const std::uint8_t* _color;
    };

    explicit ColorWindow(const GameField& field);
    /// The same, from the colours that the census keeps of the field.
    ColorWindow(const GameField& field, const std::uint8_t* matchColors);

    /// The cells of row `y` in view from which a line of three or a square of the same colour runs right and down, as
    /// bits by column.
    unsigned MatchStartsInRow(int y) const;

    /// The cells of row `y` in view at whose offset `origin` lies a chip that can match, of the same colour as those at
    /// each of the `others` offsets, as bits by column. Offsets reach no further right or down than `Margin`.
    unsigned SameColorInRow(int y, glm::ivec2 origin, std::span<const glm::ivec2> others) const;

    /// The index of the cell in view at a column of row `y`.
    int IndexAt(int x, int y) const { return _firstIndex + x + y * _fieldWidth; }
    int Rows() const { return _size.y; }

    /// Calls `visit` with the index of each cell in view from which a line of three or a square runs right and down,
    /// in rising order.
    void ForEachMatchStart(auto visit) const
    {
        for (int y = 0; y < _size.y; ++y) {
            for (unsigned starts = MatchStartsInRow(y); starts != 0; starts &= starts - 1)
                visit(_firstIndex + std::countr_zero(starts) + y * _fieldWidth);
        }
    }

private:
    static constexpr int Stride = ViewportColumns + Margin;

    /// Takes the place of the view in the field.
    explicit ColorWindow(const GameFieldGeometricUtil& geometry);

    int _fieldWidth;
    int _firstIndex;
    glm::ivec2 _size;
    /// With room for sixteen cells read at once from anywhere within the margin.
    std::array<std::uint8_t, Stride*(ViewportRows + Margin) + 16> _colors{};
};

} // namespace game
