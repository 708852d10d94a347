// Planted: the lower layer, which this one links, named relative to this file.
#pragma once

#include "../lower/Lower.h"

inline int PlantedValue() { return LowerValue(); }
