// Planted: a file of this folder named by its bare name.
#pragma once

#include "Beside.h"

inline int PlantedValue() { return BesideValue(); }
