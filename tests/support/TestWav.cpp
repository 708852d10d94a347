// The WAV layout: a RIFF header, a 16-byte format chunk and a data chunk.
#include "support/TestWav.h"

#include <fstream>

namespace {

// Puts the lowest byte first: 8000, which is 0x1F40, goes out in 4 bytes as 40 1F 00 00.
void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void WriteTestWav(const std::filesystem::path& path, const TestWavLayout& layout,
                  std::uint32_t declaredBytes, std::uint32_t actualBytes) {
    // One sample for every channel: 16-bit stereo gives 2 * 16 / 8 = 4 bytes, 8-bit mono gives 1.
    const std::uint32_t frameBytes = layout.channels * layout.bitsPerSample / 8u;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write("RIFF", 4);
    // The RIFF size covers what follows it: 4 bytes of "WAVE", 24 of format chunk, 8 of data
    // header and the samples. It uses actualBytes, so only the data chunk's own size can be false.
    PutLittleEndian(out, 36 + actualBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4);  // format chunk size
    PutLittleEndian(out, layout.encoding, 2);
    PutLittleEndian(out, layout.channels, 2);
    PutLittleEndian(out, layout.rateHz, 4);
    PutLittleEndian(out, layout.rateHz * frameBytes, 4);  // bytes per second
    PutLittleEndian(out, frameBytes, 2);
    PutLittleEndian(out, layout.bitsPerSample, 2);
    out.write("data", 4);
    PutLittleEndian(out, declaredBytes, 4);
    // As 8-bit samples these alternate on either side of the silent level 0x80.
    for (std::uint32_t i = 0; i < actualBytes; ++i) out.put(static_cast<char>(i % 2 ? 0x90 : 0x70));
}

void WriteTestWav(const std::filesystem::path& path, std::uint32_t rateHz,
                  std::uint32_t declaredBytes, std::uint32_t actualBytes) {
    // The fields not named here keep the defaults of TestWavLayout.
    WriteTestWav(path, TestWavLayout{.rateHz = rateHz}, declaredBytes, actualBytes);
}
