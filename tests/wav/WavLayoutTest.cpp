// The judgement of a WAV header that both kits make before any decoder sees the file, and the
// line a refused clip gets on stderr.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/ClearSoundDir.h"
#include "support/TestWav.h"
#include "wav/SoundFile.h"
#include "wav/WavLayout.h"

namespace {

using namespace std::string_literals;

// Writes each value low byte first in `width` bytes: 8000 (0x1F40) at width 2 becomes 40 1F.
// Higher bytes are dropped silently, and a width above 4 would shift a 32-bit value too far.
std::string Bytes(std::initializer_list<std::uint32_t> values, int width) {
    std::string bytes;
    for (std::uint32_t value : values) {
        for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
    }
    return bytes;
}

// The size field always matches the body; rows that need a false size write the chunk by hand. No
// pad byte follows an odd body, so a row with another chunk after it adds "\0"s itself.
std::string Chunk(const std::string& name, const std::string& body) {
    return name + Bytes({static_cast<std::uint32_t>(body.size())}, 4) + body;
}

// encoding, channels, rate, bytes per second, frame bytes, bits
std::string Format(std::uint32_t encoding, std::uint32_t channels, std::uint32_t rate,
                   std::uint32_t frameBytes, std::uint32_t bits) {
    // Bytes per second is computed from the rate and frame size, but the frame size is taken as
    // given, so a row can make it disagree with channels and bits.
    return Chunk("fmt ", Bytes({encoding, channels}, 2) + Bytes({rate, rate * frameBytes}, 4) +
                             Bytes({frameBytes, bits}, 2));
}

// The RIFF size is 0 in every file built here, including the accepted ones, so these tests also
// require that the reader doesn't rely on it.
std::string Riff(const std::string& chunks) { return "RIFF" + Bytes({0}, 4) + "WAVE" + chunks; }

// 24 bytes long: 8 of name and size, then a 16-byte body. Cutting it to 20 therefore leaves a body
// of 12 where 16 are claimed.
const std::string MonoFormat = Format(1, 1, 8000, 1, 8);

TEST(WavLayout, AcceptsPlainSamplesAndSaysWhyItRefusesTheRest) {
    struct Case {
        const char* name;
        std::string file;
        std::string refusal;  // empty: accepted
    };
    // Tag 0xFFFE puts the real encoding, 3 for float, in the first two bytes of a 16-byte
    // sub-format, here followed by 14 zeros. The 22 counts what comes after it: 2 + 4 + 16 bytes,
    // for a body of 40.
    const std::string extensibleFloat =
        Chunk("fmt ", Bytes({0xFFFE, 2}, 2) + Bytes({8000, 64000}, 4) + Bytes({8, 32, 22, 0}, 2) +
                          Bytes({0}, 4) + Bytes({3}, 2) + std::string(14, '\0'));
    // Refusals are compared word for word, so rewording one in the reader means changing its row.
    // Where a row has several faults, it also fixes which is named first: ADPCM has 4-bit samples
    // too, yet is refused for its encoding. In "frame size lies", 2 channels of 16 bits give 4
    // bytes, not 3.
    const Case cases[] = {
        {"8-bit mono", Riff(MonoFormat + Chunk("data", std::string(80, 'x'))), ""},
        {"16-bit stereo", Riff(Format(1, 2, 44100, 4, 16) + Chunk("data", "abcd")), ""},
        {"float stereo, extensible", Riff(extensibleFloat + Chunk("data", "12345678")), ""},
        {"other chunks first, odd length padded",
         Riff(Chunk("LIST", "abc") + "\0"s + MonoFormat + Chunk("data", "x")), ""},
        {"empty", "", "no RIFF WAVE header"},
        {"not WAVE", "RIFF" + Bytes({0}, 4) + "AVI " + MonoFormat, "no RIFF WAVE header"},
        {"no format", Riff(Chunk("data", "x")), "samples before their format chunk"},
        {"no data", Riff(MonoFormat), "no data chunk"},
        {"nothing after the header", Riff(""), "no format chunk"},
        {"format cut short", Riff(MonoFormat.substr(0, 20)), "a broken format chunk"},
        {"data claiming 2 bytes more than held", Riff(MonoFormat + "data" + Bytes({6}, 4) + "xxxx"),
         "a data chunk claiming 6 bytes where the file holds 4"},
        {"data claiming 2 GiB", Riff(MonoFormat + "data" + Bytes({0x7FFFFFF0}, 4) + "xx"),
         "a data chunk claiming 2147483632 bytes where the file holds 2"},
        {"255 channels", Riff(Format(1, 255, 8000, 255, 8) + Chunk("data", "x")),
         "255 channels, not mono or stereo"},
        {"no channels", Riff(Format(1, 0, 8000, 0, 8) + Chunk("data", "x")),
         "0 channels, not mono or stereo"},
        {"ADPCM", Riff(Format(2, 1, 8000, 256, 4) + Chunk("data", "x")),
         "encoding 2, not PCM samples"},
        {"12-bit", Riff(Format(1, 1, 8000, 2, 12) + Chunk("data", "x")), "12-bit samples"},
        {"64-bit float", Riff(Format(3, 1, 8000, 8, 64) + Chunk("data", "x")), "64-bit samples"},
        {"rate 0", Riff(Format(1, 1, 0, 1, 8) + Chunk("data", "x")), "a sample rate of 0 Hz"},
        {"frame size lies", Riff(Format(1, 2, 8000, 3, 16) + Chunk("data", "x")),
         "sample frames of 3 bytes where the format gives 4"},
        {"other chunks after the samples",
         Riff(MonoFormat + Chunk("data", "xx") + Chunk("LIST", "abcd")), ""},
        // A decoder believing the first of two format chunks would play this for 2000 s.
        {"a second format chunk",
         Riff(Format(1, 1, 1, 1, 8) + MonoFormat + Chunk("data", std::string(2000, 'x'))),
         "a second format chunk"},
        {"a format chunk after the samples",
         Riff(MonoFormat + Chunk("data", "xx") + Format(1, 1, 1, 1, 8)), "a second format chunk"},
        {"a second data chunk",
         Riff(MonoFormat + Chunk("data", "x") + "\0"s + Chunk("data", std::string(4000, 'y'))),
         "a second data chunk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string refusal;
        const std::optional<WavLayout> layout = ReadWavLayout(c.file, refusal);
        // An empty refusal stands for acceptance, so the two checks together also fail a file
        // refused without a reason or accepted with one.
        EXPECT_EQ(layout.has_value(), c.refusal.empty());
        EXPECT_EQ(refusal, c.refusal);
    }
}

TEST(WavLayout, LengthCountsWholeFramesOnly) {
    // A frame is 2 channels of 2 bytes, so 4003 bytes hold 1000 whole frames and 3 stray bytes; at
    // 1000 Hz that is exactly 1000 ms.
    const WavLayout stereo16{.channels = 2, .rateHz = 1000, .bitsPerSample = 16, .dataBytes = 4003};
    EXPECT_EQ(stereo16.LengthMs(), 1000);
    const WavLayout day{.channels = 1, .rateHz = 1, .bitsPerSample = 8, .dataBytes = 86400};
    EXPECT_EQ(day.LengthMs(), 86'400'000);
}

TEST(SoundRefusalLine, ALongClipIsMeasuredToTheMillisecond) {
    struct Case {
        std::uint32_t rateHz, samples;
        const char* line;
    };
    // Trailing zeros are dropped from the seconds but one decimal stays: 10.001, 10.5, 86400.0.
    // The first row is a single sample, 1 ms, over the limit.
    const Case cases[] = {
        {1000, 10'001, "lasts 10.001 s, longer than 10 s"},
        {1000, 10'500, "lasts 10.5 s, longer than 10 s"},
        {1, 86'400, "lasts 86400.0 s, longer than 10 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ClearSoundDir dir;
        WriteTestWav("power36.wav", c.rateHz, c.samples, c.samples);
        // Capture starts after the clip is written, so only the examination and the report can add
        // to the text. GetCapturedStderr ends it, so each pass must start its own.
        testing::internal::CaptureStderr();
        ReportRefusedSound("power36.wav", ExamineSoundFile("power36.wav"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("vorblex: sound file power36.wav refused: ") + c.line + "\n");
    }
}

}  // namespace
