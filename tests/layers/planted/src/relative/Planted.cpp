/*
 * Compiles the header with the relative include; the call returns 1.
 */
#include "relative/Planted.h"

int Planted() { return PlantedValue(); }
