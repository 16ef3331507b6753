// libFuzzer: any bytes as a sound file are refused or decode to whole frames
// of a rate and channel count the sound server takes, within the sample cap.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/qt/sound_module/wav_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fumac::sound::Pcm pcm;
  std::string why;
  if (!fumac::sound::decodeWav(std::string_view(reinterpret_cast<const char*>(data), size), pcm, why)) {
    if (why.empty() || !pcm.samples.empty()) std::abort();
    return 0;
  }
  if (pcm.channels < 1 || pcm.channels > 2 || pcm.rate < 4000 || pcm.rate > 192000) std::abort();
  if (pcm.samples.empty() || pcm.samples.size() % pcm.channels != 0) std::abort();
  if (pcm.samples.size() > fumac::sound::kMaxSoundSamples) std::abort();
  return 0;
}
