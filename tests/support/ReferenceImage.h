// Committed reference images: comparing a shown frame with one, or remaking it on request.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/Kit.h"

// tests/reference in the source tree.
std::filesystem::path ReferenceFolder();

// True when VORBLEX_REGENERATE_REFERENCE=1: tests that make an image in-process then write it
// instead of comparing with it.
bool RegeneratingReferenceImages();

// Every pixel but the FPS readout's corner, which shows measured time, must match the PNG.
void ExpectShowsReferenceImage(const std::vector<Color>& shown, const std::filesystem::path& image);

// Writes the frame as the PNG; a failure is a test failure.
void WriteReferenceImage(const std::vector<Color>& shown, const std::filesystem::path& image);
