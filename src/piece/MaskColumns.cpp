// Small helpers over piece masks: copying, and the lowest block of each mask column.
#include "piece/MaskColumns.h"

#include <algorithm>

void ColumnBottoms(const PieceMask& mask, std::array<int, MaskSide>& bottoms) {
    for (int maskRow = 0; maskRow < MaskSide; ++maskRow) {
        for (int maskColumn = 0; maskColumn < MaskSide; ++maskColumn) {
            if (mask[MaskCell(maskRow, maskColumn)] != 0) bottoms[maskColumn] = maskRow;
        }
    }
}

int MaxOf(const int* values, int count) { return *std::max_element(values, values + count); }

void CopyMask(const PieceMask& source, PieceMask& destination) { destination = source; }
