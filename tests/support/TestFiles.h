// Reading the committed fixture files the tests compare against.
#pragma once

#include <filesystem>
#include <string>

// The whole file, bytes as they are; empty when it cannot be read.
std::string ReadTestFile(const std::filesystem::path& path);
