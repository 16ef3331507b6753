// The game's own WAV reader, for the web page, where libsndfile is not at
// hand (the desktop reads sounds with libsndfile, sndfile_decoder.cpp): PCM
// (8 or 16 bit) and IMA ADPCM, every size in the file checked.
#include "platform/qt/sound_module/wav_decoder.h"

#include <algorithm>

namespace fumac::sound {

namespace {

// Reads a little-endian 16-bit value; the caller must make sure bytes at and at+1 exist, since
// string_view's [] does no check.
std::uint16_t u16(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                    static_cast<unsigned char>(b[at + 1]) << 8);
}

std::uint32_t u32(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(u16(b, at)) | static_cast<std::uint32_t>(u16(b, at + 2)) << 16;
}

// For kExtensible, the real format tag is read from the extension at body+24.
constexpr std::uint16_t kPcm = 1, kImaAdpcm = 0x11, kExtensible = 0xFFFE;

// IMA ADPCM: each 4-bit code moves the prediction by a step that adapts.
constexpr int kSteps[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,   253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,   876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749,  3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493,  10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
// The index moves by the code's low three bits only; the sign bit (8) makes no difference.
constexpr int kIndexMove[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

struct AdpcmVoice {
  int predictor = 0;
  int index = 0;
  // Example: index 0 (step 7), code 3 gives diff 0 + 1 + 3 = 4, so the predictor rises by 4 and
  // the index stays clamped at 0.
  std::int16_t next(int code) {
    const int step = kSteps[index];
    int diff = step >> 3;
    if (code & 1) diff += step >> 2;
    if (code & 2) diff += step >> 1;
    if (code & 4) diff += step;
    predictor += (code & 8) ? -diff : diff;
    predictor = std::clamp(predictor, -32768, 32767);
    // The clamp keeps the index inside kSteps's 89 entries.
    index = std::clamp(index + kIndexMove[code], 0, 88);
    return static_cast<std::int16_t>(predictor);
  }
};

bool decodeAdpcm(std::string_view data, int channels, int blockAlign, std::uint32_t frames,
                 Pcm& out, std::string& error) {
  // Each channel's block header is 4 bytes: the predictor in two bytes and the step index in one;
  // the fourth byte is not read.
  const int header = 4 * channels;
  // The body must split into 4-byte groups, one per channel per round. Example: mono 256 gives 505
  // frames a block; stereo 512 gives (504*2)/2+1 = 505.
  if (blockAlign <= header || (blockAlign - header) % (4 * channels) != 0) {
    error = "bad ADPCM block size";
    return false;
  }
  const std::size_t perBlock = static_cast<std::size_t>(blockAlign - header) * 2 / channels + 1;
  std::vector<std::int16_t>& s = out.samples;
  // A partial block at the end is dropped.
  const std::size_t blocks = data.size() / blockAlign;
  s.assign(blocks * perBlock * channels, 0);
  for (std::size_t n = 0; n < blocks; ++n) {
    std::string_view block = data.substr(n * blockAlign, blockAlign);
    // Two voices are enough only because decodeWav refuses more than two channels.
    AdpcmVoice voice[2];
    std::int16_t* frame = s.data() + n * perBlock * channels;
    for (int c = 0; c < channels; ++c) {
      voice[c].predictor = static_cast<std::int16_t>(u16(block, 4 * c));
      voice[c].index = static_cast<unsigned char>(block[4 * c + 2]);
      if (voice[c].index > 88) {
        error = "bad ADPCM step index";
        return false;
      }
      // The header's predictor is the block's first frame.
      frame[c] = static_cast<std::int16_t>(voice[c].predictor);
    }
    // After the headers: for each channel in turn, 4 bytes = 8 samples,
    // low nibble first.
    std::size_t pos = header;
    std::size_t done = 1;
    // The size check above makes each round take exactly 4*channels bytes, so pos lands on
    // blockAlign and never reads past the block.
    while (pos < static_cast<std::size_t>(blockAlign)) {
      for (int c = 0; c < channels; ++c) {
        for (int k = 0; k < 4; ++k) {
          const auto byte = static_cast<unsigned char>(block[pos++]);
          // Samples are interleaved: frame f of channel c sits at f*channels + c.
          frame[(done + 2 * k) * channels + c] = voice[c].next(byte & 0x0f);
          frame[(done + 2 * k + 1) * channels + c] = voice[c].next(byte >> 4);
        }
      }
      done += 8;
    }
  }
  // The last block is padded; the fact chunk says how many frames are real
  // (it may only shorten the sound: a file may claim anything).
  if (frames && static_cast<std::size_t>(frames) * channels < s.size())
    s.resize(static_cast<std::size_t>(frames) * channels);
  return true;
}

}  // namespace

// out is reset first, so a failure leaves an empty Pcm. Chunks are walked from byte 12.
bool decodeWav(std::string_view b, Pcm& out, std::string& error) {
  out = Pcm{};
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") {
    error = "not a WAV file";
    return false;
  }
  if (b.size() > kMaxSoundFileBytes) {
    error = "file too large";
    return false;
  }
  std::uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
  std::uint32_t rate = 0, factFrames = 0;
  bool haveFmt = false;
  std::string_view data;
  bool haveData = false;
  // A chunk needs its 8-byte header; a shorter tail ends the scan.
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string_view id = b.substr(at, 4);
    const std::uint32_t size = u32(b, at + 4);
    const std::size_t body = at + 8;
    const std::size_t avail = b.size() - body;
    // The data chunk ends the scan, so a fmt or fact chunk placed after it is never seen.
    if (id == "data") {
      // A file cut short keeps what it has.
      data = b.substr(body, std::min<std::size_t>(size, avail));
      haveData = true;
      break;
    }
    // Any other chunk that runs past the end stops the scan, which then fails unless fmt and data
    // were already found.
    if (size > avail) break;
    // A later fmt chunk overrides an earlier one.
    if (id == "fmt " && size >= 16) {
      format = u16(b, body);
      channels = u16(b, body + 2);
      rate = u32(b, body + 4);
      blockAlign = u16(b, body + 12);
      bits = u16(b, body + 14);
      if (format == kExtensible && size >= 40) format = u16(b, body + 24);
      haveFmt = true;
    } else if (id == "fact" && size >= 4) {
      factFrames = u32(b, body);
    }
    // Chunks are padded to an even size.
    at = body + size + (size & 1);
  }
  if (!haveFmt || !haveData) {
    error = haveFmt ? "no sample data" : "no format chunk";
    return false;
  }
  if (channels < 1 || channels > 2 || rate < 4000 || rate > 192000) {
    error = "unsupported channels or rate";
    return false;
  }
  out.rate = static_cast<int>(rate);
  out.channels = channels;
  if (format == kPcm && bits == 16) {
    // A partial frame is dropped: stereo with 10 bytes gives 5 samples, 2 frames, 4 samples kept.
    const std::size_t n = data.size() / 2 / channels * channels;
    out.samples.resize(n);
    for (std::size_t i = 0; i < n; ++i) out.samples[i] = static_cast<std::int16_t>(u16(data, 2 * i));
  } else if (format == kPcm && bits == 8) {
    // 8-bit samples are unsigned around 128: 255 becomes 127<<8 = 32512, and 0 becomes -32768.
    const std::size_t n = data.size() / channels * channels;
    out.samples.resize(n);
    for (std::size_t i = 0; i < n; ++i)
      out.samples[i] = static_cast<std::int16_t>((static_cast<unsigned char>(data[i]) - 128) << 8);
  } else if (format == kImaAdpcm && bits == 4) {
    if (!decodeAdpcm(data, channels, blockAlign, factFrames, out, error)) return false;
  } else {
    error = "unsupported sample format " + std::to_string(format) + "/" + std::to_string(bits) + " bit";
    return false;
  }
  // For example, ADPCM data shorter than one block decodes to nothing and is refused here.
  if (out.samples.empty()) {
    error = "no sample data";
    return false;
  }
  return true;
}

}  // namespace fumac::sound
