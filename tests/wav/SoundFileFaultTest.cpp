// Clear sound files that are missing, broken, hostile or huge: each is refused before it can
// cost the player more than a moment, the refusal of a file that is there is said in one
// stderr line, and the game is played through its first clear all the same, only silently.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "kits/headless/HeadlessKit.h"
#include "support/ClearSoundDir.h"
#include "support/FirstClearScript.h"
#include "support/HeadlessRun.h"
#include "support/TestWav.h"
#include "wav/SoundFile.h"

namespace {

constexpr const char* SoundName = "power36.wav";

void WriteWav(std::uint32_t rateHz, std::uint32_t declaredBytes, std::uint32_t actualBytes) {
    WriteTestWav(SoundName, rateHz, declaredBytes, actualBytes);
}

void WriteRandomBytes(std::size_t count) {
    std::ofstream out(SoundName, std::ios::binary | std::ios::trunc);
    std::mt19937 noise(36);
    for (std::size_t i = 0; i < count; ++i) out.put(static_cast<char>(noise()));
}

std::string LittleEndian(std::uint32_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i) & 0xFF);
    return text;
}

std::string Chunk(const std::string& name, const std::string& body) {
    return name + LittleEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

// 8-bit mono PCM at rateHz.
std::string FormatChunk(std::uint32_t rateHz) {
    return Chunk("fmt ", LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(rateHz, 4) +
                             LittleEndian(rateHz, 4) + LittleEndian(1, 2) + LittleEndian(8, 2));
}

void WriteChunks(const std::string& chunks) {
    std::ofstream(SoundName, std::ios::binary | std::ios::trunc)
        << "RIFF" << LittleEndian(static_cast<std::uint32_t>(4 + chunks.size()), 4) << "WAVE"
        << chunks;
}

struct FaultCase {
    const char* name;
    void (*make)(const ClearSoundDir& dir);
    SoundFileCheck expected;
};

const FaultCase Faults[] = {
    {"missing", [](const ClearSoundDir& dir) { dir.RemoveSound(); }, SoundFileCheck::Missing},
    {"empty", [](const ClearSoundDir&) { WriteRandomBytes(0); }, SoundFileCheck::NotPlayable},
    {"truncated inside its header",
     [](const ClearSoundDir&) { std::filesystem::resize_file(SoundName, 30); },
     SoundFileCheck::NotPlayable},
    // A file that lies about its length is refused before a decoder believes it: decoders
    // differ on whether to play what is there or to make room for what is claimed.
    {"data cut short of what the header claims",
     [](const ClearSoundDir&) { WriteWav(8000, 8000, 400); }, SoundFileCheck::NotPlayable},
    {"data claiming 4 GiB", [](const ClearSoundDir&) { WriteWav(8000, 0xFFFFFFF0u, 400); },
     SoundFileCheck::NotPlayable},
    {"data claiming 2 GiB in a 1 KB file",
     [](const ClearSoundDir&) { WriteWav(8000, 0x7FFFFFF0u, 1000); }, SoundFileCheck::NotPlayable},
    // The mixer cannot convert this many channels, though the WAV reader takes it.
    {"255 channels",
     [](const ClearSoundDir&) { WriteTestWav(SoundName, {.channels = 255}, 255 * 40, 255 * 40); },
     SoundFileCheck::NotPlayable},
    {"compressed samples",
     [](const ClearSoundDir&) { WriteTestWav(SoundName, {.encoding = 2}, 400, 400); },
     SoundFileCheck::NotPlayable},
    {"16-bit stereo",
     [](const ClearSoundDir&) {
         WriteTestWav(SoundName, {.channels = 2, .bitsPerSample = 16}, 3200, 3200);
     },
     SoundFileCheck::Loadable},
    {"random bytes", [](const ClearSoundDir&) { WriteRandomBytes(4096); },
     SoundFileCheck::NotPlayable},
    {"a directory",
     [](const ClearSoundDir& dir) {
         dir.RemoveSound();
         std::filesystem::create_directory(SoundName);
     },
     SoundFileCheck::NotRegularFile},
    {"huge: 20 GiB, sparse",
     [](const ClearSoundDir&) { std::filesystem::resize_file(SoundName, 20LL << 30); },
     SoundFileCheck::TooLarge},
    {"one byte over the size limit",
     [](const ClearSoundDir&) { std::filesystem::resize_file(SoundName, MaxSoundFileBytes + 1); },
     SoundFileCheck::TooLarge},
    // Decoders differ on which of two format or data chunks they believe: one reading the
    // first format here would play a 1 Hz clip for over half an hour.
    {"two format chunks, the first at 1 Hz",
     [](const ClearSoundDir&) {
         WriteChunks(FormatChunk(1) + FormatChunk(8000) + Chunk("data", std::string(2000, 'x')));
     },
     SoundFileCheck::NotPlayable},
    {"two data chunks, the second of 1 MB",
     [](const ClearSoundDir&) {
         WriteChunks(FormatChunk(8000) + Chunk("data", std::string(800, 'x')) +
                     Chunk("data", std::string(1 << 20, 'y')));
     },
     SoundFileCheck::NotPlayable},
    {"a day long at 1 Hz", [](const ClearSoundDir&) { WriteWav(1, 86400, 86400); },
     SoundFileCheck::TooLong},
    {"a valid clip", [](const ClearSoundDir&) {}, SoundFileCheck::Loadable},
};

bool IsRefusedFileThere(SoundFileCheck check) {
    return check != SoundFileCheck::Loadable && check != SoundFileCheck::Missing;
}

// Through the first clear and a little beyond: the flash runs from frame 114 to 177.
RunResult PlayFirstClear() {
    constexpr int Frames = 190;
    constexpr int FlashFrame = 114;
    const RunResult run = RunHeadless(
        {.frames = Frames, .keys = OneGameScript(Frames), .randomValues = BagIJLThenSmallest()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.framesPresented, Frames);
    EXPECT_NE(run.trace.at(FlashFrame).find("\"flashing\":true"), std::string::npos);
    return run;
}

TEST(SoundFileFaults, EachIsRefusedOrPlayedAndTheGameGoesOn) {
    for (const FaultCase& fault : Faults) {
        SCOPED_TRACE(fault.name);
        ClearSoundDir dir;
        fault.make(dir);
        const SoundFileVerdict verdict = ExamineSoundFile(SoundName);
        EXPECT_EQ(static_cast<int>(verdict.check), static_cast<int>(fault.expected))
            << verdict.detail;

        testing::internal::CaptureStderr();
        PlayFirstClear();
        const std::string said = testing::internal::GetCapturedStderr();
        const bool played = !HeadlessSoundStarts().empty();
        EXPECT_EQ(played, fault.expected == SoundFileCheck::Loadable);
        if (IsRefusedFileThere(fault.expected)) {
            EXPECT_EQ(said.rfind("vorblex: sound file power36.wav refused: ", 0), 0u) << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        } else {
            EXPECT_EQ(said, "");
        }
    }
}

}  // namespace
