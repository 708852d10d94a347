// A WAV file is a RIFF container: "RIFF", a size, "WAVE", then chunks of a four-letter name, a
// 32-bit little-endian length and that many bytes (padded to an even count). The samples are
// described by the "fmt " chunk and held in the "data" chunk that follows it.
#include "wav/WavLayout.h"

namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
// The format tag is then the first two bytes of the sub-format GUID at offset 24.
constexpr std::uint16_t FormatExtensible = 0xFFFE;
constexpr std::uint32_t MinFormatBytes = 16;
constexpr std::uint32_t MinExtensibleFormatBytes = 26;
constexpr std::uint32_t MaxRateHz = 384'000;
constexpr int MaxChannels = 2;

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

std::optional<WavLayout> Refuse(std::string& refusal, std::string reason) {
    refusal = std::move(reason);
    return std::nullopt;
}

std::optional<WavLayout> ReadFormat(std::string_view format, std::string& refusal) {
    std::uint32_t tag = LittleEndian(format, 0, 2);
    if (tag == FormatExtensible && format.size() >= MinExtensibleFormatBytes) {
        tag = LittleEndian(format, 24, 2);
    }
    WavLayout layout;
    layout.channels = static_cast<int>(LittleEndian(format, 2, 2));
    layout.rateHz = LittleEndian(format, 4, 4);
    const std::uint32_t blockBytes = LittleEndian(format, 12, 2);
    layout.bitsPerSample = static_cast<int>(LittleEndian(format, 14, 2));
    layout.floatingPoint = tag == FormatFloat;
    if (tag != FormatPcm && tag != FormatFloat) {
        return Refuse(refusal, "encoding " + std::to_string(tag) + ", not PCM samples");
    }
    const int bits = layout.bitsPerSample;
    const bool sizeKnown =
        layout.floatingPoint ? bits == 32 : (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!sizeKnown) return Refuse(refusal, std::to_string(bits) + "-bit samples");
    if (layout.channels < 1 || layout.channels > MaxChannels) {
        return Refuse(refusal, std::to_string(layout.channels) + " channels, not mono or stereo");
    }
    if (layout.rateHz < 1 || layout.rateHz > MaxRateHz) {
        return Refuse(refusal, "a sample rate of " + std::to_string(layout.rateHz) + " Hz");
    }
    if (blockBytes != static_cast<std::uint32_t>(layout.FrameBytes())) {
        return Refuse(refusal, "sample frames of " + std::to_string(blockBytes) +
                                   " bytes where the format gives " +
                                   std::to_string(layout.FrameBytes()));
    }
    return layout;
}

}  // namespace

long long WavLayout::LengthMs() const {
    const long long frames = dataBytes / static_cast<std::uint32_t>(FrameBytes());
    return frames * 1000 / rateHz;
}

std::optional<WavLayout> ReadWavLayout(std::string_view file, std::string& refusal) {
    constexpr std::size_t RiffHeaderBytes = 12, ChunkHeaderBytes = 8;
    if (file.size() < RiffHeaderBytes || file.substr(0, 4) != "RIFF" ||
        file.substr(8, 4) != "WAVE") {
        return Refuse(refusal, "no RIFF WAVE header");
    }
    std::optional<WavLayout> layout;
    bool dataSeen = false;
    std::uint64_t at = RiffHeaderBytes;
    // Every chunk is walked, also past the samples: decoders differ on which of two format or
    // data chunks they believe, so a file holding two is no clip at all.
    while (at + ChunkHeaderBytes <= file.size()) {
        const std::string_view name = file.substr(at, 4);
        const std::uint64_t length = LittleEndian(file, at + 4, 4);
        const std::uint64_t body = at + ChunkHeaderBytes;
        const std::uint64_t held = file.size() - body;
        if (name == "fmt ") {
            if (layout) return Refuse(refusal, "a second format chunk");
            if (length < MinFormatBytes || length > held)
                return Refuse(refusal, "a broken format chunk");
            layout = ReadFormat(file.substr(body, length), refusal);
            if (!layout) return std::nullopt;
        } else if (name == "data") {
            if (dataSeen) return Refuse(refusal, "a second data chunk");
            if (!layout) return Refuse(refusal, "samples before their format chunk");
            if (length > held) {
                return Refuse(refusal, "a data chunk claiming " + std::to_string(length) +
                                           " bytes where the file holds " + std::to_string(held));
            }
            layout->dataBytes = static_cast<std::uint32_t>(length);
            layout->dataOffset = static_cast<std::uint32_t>(body);
            dataSeen = true;
        }
        at = body + length + (length & 1);
    }
    if (dataSeen) return layout;
    return Refuse(refusal, layout ? "no data chunk" : "no format chunk");
}
