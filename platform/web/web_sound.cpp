// The game's WAV files decoded by the same decoder as the desktop's sound
// module (PCM and the music's IMA ADPCM, which browsers do not all read), for
// the page to hand to Web Audio.
#include <emscripten.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/qt/sound_module/wav_decoder.h"

namespace {
// What the page reads: rate, channels, frames, then the address of the samples.
struct Decoded {
  std::int32_t rate = 0, channels = 0, frames = 0;
  const std::int16_t* samples = nullptr;
  fumac::sound::Pcm pcm;
};
}  // namespace

extern "C" {

// Decodes a WAV file's bytes; 0 when they are no sound the game can play.
EMSCRIPTEN_KEEPALIVE Decoded* fumac_decode_wav(const char* bytes, int size) {
  auto* d = new Decoded;
  std::string error;
  if (size <= 0 || !fumac::sound::decodeWav(std::string_view(bytes, static_cast<std::size_t>(size)), d->pcm, error) ||
      d->pcm.frames() == 0) {
    delete d;
    return nullptr;
  }
  d->rate = d->pcm.rate;
  d->channels = d->pcm.channels;
  d->frames = static_cast<std::int32_t>(d->pcm.frames());
  d->samples = d->pcm.samples.data();
  return d;
}

EMSCRIPTEN_KEEPALIVE void fumac_free_wav(Decoded* d) { delete d; }

}  // extern "C"
