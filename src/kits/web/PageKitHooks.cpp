// The hooks' single set, empty unless the page's program installs one.
#include "kits/web/PageKitHooks.h"

namespace {
PageKitHooks installed;
}

void SetPageKitHooks(const PageKitHooks& hooks) { installed = hooks; }
const PageKitHooks& GetPageKitHooks() { return installed; }
