// Small helpers over piece masks.
#pragma once

#include <array>

#include "piece/PieceMask.h"

// For each mask column that holds a block, the mask row of its lowest block; other columns
// keep what they held.
void ColumnBottoms(const PieceMask& mask, std::array<int, MaskSide>& bottoms);
int MaxOf(const int* values, int count);
void CopyMask(const PieceMask& source, PieceMask& destination);
