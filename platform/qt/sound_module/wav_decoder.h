// Reads the game's WAV files into plain 16-bit samples: PCM (8 or 16 bit)
// and IMA ADPCM, the compact form the music is kept in. No toolkit here, so
// the tests can read a file exactly as the player's sound module does.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fumac::sound {

struct Pcm {
  int rate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;  // interleaved
  std::size_t frames() const { return channels ? samples.size() / channels : 0; }
};

// Decodes a whole WAV file held in memory. On failure returns false and says
// why in `error` (the file's bytes are never trusted: every size is checked).
bool decodeWav(std::string_view bytes, Pcm& out, std::string& error);

// Reads and decodes a file; false with a reason when it cannot.
bool loadWav(const std::string& path, Pcm& out, std::string& error);

}  // namespace fumac::sound
