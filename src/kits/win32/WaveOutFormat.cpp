// The format GUIDs are built here rather than linked from ksguid: the sub-format of a WAV tag
// is that tag followed by the same fixed twelve bytes.
#include "kits/win32/WaveOutFormat.h"

namespace {

constexpr WORD PcmTag = 1;
constexpr WORD FloatTag = 3;

GUID SubFormatOf(WORD tag) {
    return {tag, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};
}

}  // namespace

WAVEFORMATEXTENSIBLE WaveOutFormatOf(const WavLayout& layout) {
    WAVEFORMATEXTENSIBLE format{};
    WAVEFORMATEX& plain = format.Format;
    plain.nChannels = static_cast<WORD>(layout.channels);
    plain.nSamplesPerSec = layout.rateHz;
    plain.wBitsPerSample = static_cast<WORD>(layout.bitsPerSample);
    plain.nBlockAlign = static_cast<WORD>(layout.FrameBytes());
    plain.nAvgBytesPerSec = layout.rateHz * plain.nBlockAlign;
    const WORD tag = layout.floatingPoint ? FloatTag : PcmTag;
    if (tag == PcmTag && layout.bitsPerSample <= 16) {
        plain.wFormatTag = WAVE_FORMAT_PCM;
        return format;
    }
    plain.wFormatTag = WAVE_FORMAT_EXTENSIBLE;
    plain.cbSize = sizeof format - sizeof plain;
    format.Samples.wValidBitsPerSample = plain.wBitsPerSample;
    format.dwChannelMask =
        layout.channels == 1 ? SPEAKER_FRONT_CENTER : SPEAKER_FRONT_LEFT | SPEAKER_FRONT_RIGHT;
    format.SubFormat = SubFormatOf(tag);
    return format;
}
