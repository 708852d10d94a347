// Small helpers over piece masks: copying, and the lowest block of each mask column.
#include <algorithm>

#include "piece/PieceControl.h"

void ColumnBottoms(const PieceMask& mask, std::array<int, 4>& bottoms) {
    for (int maskRow = 0; maskRow < 4; ++maskRow) {
        for (int maskColumn = 0; maskColumn < 4; ++maskColumn) {
            if (mask[maskRow * 4 + maskColumn] != 0) bottoms[maskColumn] = maskRow;
        }
    }
}

int MaxOf(const int* values, int count) { return *std::max_element(values, values + count); }

void CopyMask(const PieceMask& source, PieceMask& destination) { destination = source; }
