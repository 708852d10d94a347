// RandomUpTo for the Windows game: the shared generator, seeded from BCryptGenRandom.
#include "kits/win32/Win32Random.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <bcrypt.h>

#include <cstdint>

#include "platform/Kit.h"
#include "platform/RandomSource.h"

namespace {
RandomSource chance;
}

void SeedRandomFromSystem() {
    std::uint64_t seed = 0;
    const NTSTATUS status = BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(&seed), sizeof seed,
                                            BCRYPT_USE_SYSTEM_PREFERRED_RNG);
    // Should the system's source fail, the counter still differs from run to run.
    if (status < 0) {
        LARGE_INTEGER counter{};
        QueryPerformanceCounter(&counter);
        seed = static_cast<std::uint64_t>(counter.QuadPart) ^ GetTickCount64();
    }
    chance.Seed(seed);
}

int RandomUpTo(int n) { return chance.UpTo(n); }
