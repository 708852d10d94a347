// The upper layer, which links the lower one.
#pragma once

#include "lower/Lower.h"

inline int UpperValue() { return LowerValue() + 1; }
