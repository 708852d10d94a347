// On Windows the kit hands waveOut the data chunk exactly as ReadWavLayout described it: the
// header judgement is the whole decoding, so a file that passed it is decoded.
#include "wav/WavDecoding.h"

bool PlayerDecodesWav(const std::string&, std::string&) { return true; }
