/*
 * Compiles the header that reaches up; the call returns 2.
 */
#include "reaches-up/Planted.h"

int Planted() { return PlantedValue(); }
