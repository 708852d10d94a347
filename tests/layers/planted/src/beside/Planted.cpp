/*
 * Compiles the planted header; the call returns 3 through BesideValue.
 */
#include "beside/Planted.h"

int Planted() { return PlantedValue(); }
