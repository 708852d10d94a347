// RAND_bytes draws from OpenSSL's generator, seeded by the kernel; it fails rather than hand out
// bytes it could not seed.
#include "board/BoardSecret.h"

#include <openssl/rand.h>

std::optional<std::string> NewBoardSecret() {
    std::string secret(BoardSecretBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(secret.data()),
                   static_cast<int>(secret.size())) != 1) {
        return std::nullopt;
    }
    return secret;
}
