// Canonical paths through std::filesystem.
#include "files/CanonicalPath.h"

#include <filesystem>
#include <system_error>

// Resolves the part of the path that exists and tidies the rest, so the file itself may be
// missing.
std::string CanonicalPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path : canonical.string();
}
