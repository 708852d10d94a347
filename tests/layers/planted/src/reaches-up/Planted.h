// Planted: a header of a layer that links only the lower one reaches the upper one.
#pragma once

#include "upper/Upper.h"

inline int PlantedValue() { return UpperValue(); }
