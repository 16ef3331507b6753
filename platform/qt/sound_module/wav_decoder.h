// Reads the game's WAV files into plain 16-bit samples through libsndfile
// (sndfile_decoder.cpp: PCM, IMA ADPCM as the music is kept in, and whatever
// else a WAV file may hold); the web page leaves sounds to the browser. No
// toolkit here, so the tests can read a file exactly as the player's sound
// module does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fumac::sound {

// The biggest sound file read, well above the biggest the game has (half a
// megabyte): anything larger in a sound's place is refused unread.
constexpr std::size_t kMaxSoundFileBytes = 16 * 1024 * 1024;
// The most samples a file may decode to (a compressed file may say it holds
// far more than it does): six minutes of stereo at 44.1 kHz.
constexpr std::size_t kMaxSoundSamples = 32 * 1024 * 1024;

struct Pcm {
  int rate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;  // interleaved
  std::size_t frames() const { return channels ? samples.size() / channels : 0; }
};

// Decodes a whole WAV file held in memory. On failure returns false and says
// why in `error` (the file's bytes are never trusted). Never throws for a
// file's sake.
bool decodeWav(std::string_view bytes, Pcm& out, std::string& error);

// Reads and decodes a file: only a plain file of at most kMaxSoundFileBytes
// (a pipe or a device in its place is never waited on); false with a reason
// when it cannot.
bool loadWav(const std::string& path, Pcm& out, std::string& error);

}  // namespace fumac::sound
