/*
 * Copies a file into a string in binary mode, so line endings aren't translated.
 */
#include "support/TestFiles.h"

#include <fstream>
#include <iterator>

std::string ReadTestFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}
