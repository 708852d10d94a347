/*
 * Compiles the lower header alone; LowerTwice gives 2 * 1 = 2.
 */
#include "lower/Lower.h"

int LowerTwice() { return 2 * LowerValue(); }
