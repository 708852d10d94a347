// The hooks' single set, empty unless a tool installs one.
#include "kits/sdl/WindowKitHooks.h"

namespace {
WindowKitHooks installed;
}

void SetWindowKitHooks(const WindowKitHooks& hooks) { installed = hooks; }
const WindowKitHooks& GetWindowKitHooks() { return installed; }
