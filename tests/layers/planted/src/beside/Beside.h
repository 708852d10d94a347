// Beside the planted header, and fine on its own.
#pragma once

inline int BesideValue() { return 3; }
