// The sound module's WAV reader (libsndfile): the compact ADPCM music decodes
// exactly as sox decodes it, and a broken file is refused, never read out of
// bounds.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/qt/sound_module/wav_decoder.h"

namespace fumac::sound {
namespace {

std::string readAll(const std::string& name) {
  std::ifstream in(std::string(FUMAC_SOURCE_DIR) + "/tests/unit/data/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A 16-bit PCM file of the given samples.
std::string pcmWav(const std::vector<std::int16_t>& s, int rate = 22050) {
  std::string d = "RIFF____WAVEfmt ";
  auto put = [&](std::uint32_t v, int bytes) {
    for (int b = 0; b < bytes; ++b) d.push_back(static_cast<char>(v >> (8 * b)));
  };
  put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
  d += "data";
  put(static_cast<std::uint32_t>(s.size() * 2), 4);
  d.append(reinterpret_cast<const char*>(s.data()), s.size() * 2);
  return d;
}

TEST(WavDecoder, ImaAdpcmDecodesAsSoxDoes) {
  for (const char* name : {"adpcm", "adpcm-stereo"}) {
    Pcm pcm;
    std::string why;
    ASSERT_TRUE(decodeWav(readAll(std::string(name) + ".wav"), pcm, why)) << name << ": " << why;
    const std::string ref = readAll(std::string(name) + "-by-sox.raw");
    ASSERT_FALSE(ref.empty()) << name;
    // sox plays the padding of the last block too; the file says where the
    // sound ends.
    ASSERT_LE(pcm.samples.size() * 2, ref.size()) << name;
    EXPECT_GT(pcm.samples.size() * 2, ref.size() - 505 * 2 * pcm.channels) << name;
    EXPECT_EQ(std::memcmp(pcm.samples.data(), ref.data(), pcm.samples.size() * 2), 0) << name;
  }
}

TEST(WavDecoder, PlainPcmAndBrokenFiles) {
  Pcm pcm;
  std::string why;
  ASSERT_TRUE(decodeWav(pcmWav({1, -2, 300, -32768}), pcm, why)) << why;
  EXPECT_EQ(pcm.samples, (std::vector<std::int16_t>{1, -2, 300, -32768}));
  EXPECT_EQ(pcm.rate, 22050);

  const std::string good = pcmWav({5, 6, 7, 8});
  std::string cut = good.substr(0, good.size() - 3);  // cut short: keeps what it has
  ASSERT_TRUE(decodeWav(cut, pcm, why));
  EXPECT_EQ(pcm.samples.size(), 2u);

  std::string hugeChunk = good;
  hugeChunk[16] = '\xff', hugeChunk[17] = '\xff', hugeChunk[18] = '\xff', hugeChunk[19] = '\x7f';
  std::string noChannels = good;
  noChannels[22] = 0;
  std::string badBlock = readAll("adpcm.wav");
  badBlock[32] = 3, badBlock[33] = 0;  // a block too small for its header
  for (const std::string& broken : {std::string(), std::string("RIFF"), good.substr(0, 40), hugeChunk, noChannels,
                                    badBlock, std::string("RIFF\0\0\0\0WAVEdata\0\0\0\0", 20),
                                    std::string("fLaC") + good.substr(4)}) {
    EXPECT_FALSE(decodeWav(broken, pcm, why)) << broken.size();
    EXPECT_FALSE(why.empty());
  }

  // A step index past the table is held to it: the sound is wrong, the
  // reading within bounds.
  const std::string adpcm = readAll("adpcm.wav");
  ASSERT_TRUE(decodeWav(adpcm, pcm, why)) << why;
  const std::size_t samples = pcm.samples.size();
  std::string badStep = adpcm;
  badStep[badStep.find("data") + 8 + 2] = 100;
  if (decodeWav(badStep, pcm, why)) {
    EXPECT_EQ(pcm.samples.size(), samples);
  }
}

}  // namespace
}  // namespace fumac::sound
