// WAV checks shared by the window and the headless kit: the file is read once, within a bound,
// its header judged, and only then decoded, from the very bytes that were judged.
#include "wav/SoundFile.h"

#include <cstdio>

#include "files/InputFile.h"
#include "wav/WavDecoding.h"
#include "wav/WavLayout.h"

namespace {

// Turns a path into a verdict on the sound file there, and a refusal into one line on stderr.
// ExamineSoundFile goes from reading to header, decoding and length, and stops at the first check
// that fails; a loadable verdict carries the file's bytes, a refused one none. ReportRefusedSound
// words its line from the verdict's check, with the detail or the length where the reason needs
// it.
SoundFileVerdict Refused(SoundFileCheck check, std::string detail = {}) {
    return {check, 0, std::move(detail), {}};
}

// Outcomes without a verdict of their own become NotPlayable, the one verdict whose report prints
// the detail passed along with it.
SoundFileCheck CheckOfUnreadFile(InputFileOutcome outcome) {
    switch (outcome) {
        case InputFileOutcome::Missing:
            return SoundFileCheck::Missing;
        case InputFileOutcome::NotRegularFile:
            return SoundFileCheck::NotRegularFile;
        case InputFileOutcome::TooLarge:
            return SoundFileCheck::TooLarge;
        default:
            return SoundFileCheck::NotPlayable;
    }
}

// Seconds with as many decimals as the milliseconds need, at least one: "86400.0", "10.001".
std::string Seconds(long long milliseconds) {
    std::string text = std::to_string(milliseconds / 1000) + ".";
    // Adding 1000 and dropping the first digit keeps the leading zeros: 1050 ms leaves 50, which
    // becomes "1050", then "050", and without its trailing zero the result is "1.05".
    const std::string thousandths = std::to_string(1000 + milliseconds % 1000).substr(1);
    const std::size_t last = thousandths.find_last_not_of('0');
    return text + (last == std::string::npos ? "0" : thousandths.substr(0, last + 1));
}

}  // namespace

SoundFileVerdict ExamineSoundFile(const char* path) {
    InputFile file = ReadInputFile(path, MaxSoundFileBytes);
    if (file.outcome != InputFileOutcome::Read) {
        return Refused(CheckOfUnreadFile(file.outcome), file.reason);
    }
    std::string refusal;
    const std::optional<WavLayout> layout = ReadWavLayout(file.bytes, refusal);
    if (!layout) return Refused(SoundFileCheck::NotPlayable, refusal);
    if (!PlayerDecodesWav(file.bytes, refusal)) {
        return Refused(SoundFileCheck::NotPlayable, refusal);
    }
    const long long lengthMs = layout->LengthMs();
    // A sound of exactly MaxSoundLengthMs is still loadable. The length goes into the refusal
    // because the report quotes it.
    if (lengthMs > MaxSoundLengthMs) return {SoundFileCheck::TooLong, lengthMs, "", {}};
    return {SoundFileCheck::Loadable, lengthMs, "", std::move(file.bytes)};
}

void ReportRefusedSound(const char* path, const SoundFileVerdict& verdict) {
    const auto refuse = [path](const std::string& reason) {
        std::fprintf(stderr, "vorblex: sound file %s refused: %s\n", path, reason.c_str());
    };
    switch (verdict.check) {
        case SoundFileCheck::Loadable:
        // A missing file prints nothing: a search through several places expects some of them to
        // be empty.
        case SoundFileCheck::Missing:
            break;
        case SoundFileCheck::NotRegularFile:
            refuse("not a regular file");
            break;
        case SoundFileCheck::TooLarge:
            refuse("larger than " + std::to_string(MaxSoundFileBytes / (1024 * 1024)) + " MiB");
            break;
        case SoundFileCheck::NotPlayable:
            refuse("not a playable WAV file (" + verdict.detail + ")");
            break;
        case SoundFileCheck::TooLong:
            refuse("lasts " + Seconds(verdict.lengthMs) + " s, longer than " +
                   std::to_string(MaxSoundLengthMs / 1000) + " s");
            break;
    }
}

bool IsPlainFileName(std::string_view name) {
    // These hold no separator, yet joined to a folder they name the folder itself or its parent,
    // not a file in it.
    if (name.empty() || name == "." || name == "..") return false;
    // Backslash and colon name directories and drives on Windows.
    return name.find_first_of("/\\:") == std::string_view::npos;
}
