// The lower layer: it includes nothing of this tree.
#pragma once

inline int LowerValue() { return 1; }
