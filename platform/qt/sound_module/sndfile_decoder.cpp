#include "platform/qt/sound_module/wav_decoder.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace fumac::sound {

namespace {

// libsndfile reads the file's bytes from memory.
struct Memory {
  std::string_view bytes;
  sf_count_t pos = 0;
};

sf_count_t memLength(void* m) { return static_cast<sf_count_t>(static_cast<Memory*>(m)->bytes.size()); }

sf_count_t memSeek(sf_count_t offset, int whence, void* m) {
  auto& mem = *static_cast<Memory*>(m);
  const auto size = static_cast<sf_count_t>(mem.bytes.size());
  sf_count_t base = whence == SEEK_CUR ? mem.pos : whence == SEEK_END ? size : 0;
  if (offset > size || offset < -size) return -1;  // base + offset cannot overflow below
  mem.pos = std::clamp<sf_count_t>(base + offset, 0, size);
  return mem.pos;
}

sf_count_t memRead(void* to, sf_count_t count, void* m) {
  auto& mem = *static_cast<Memory*>(m);
  const auto size = static_cast<sf_count_t>(mem.bytes.size());
  const sf_count_t n = std::clamp<sf_count_t>(count, 0, size - mem.pos);
  std::memcpy(to, mem.bytes.data() + mem.pos, static_cast<std::size_t>(n));
  mem.pos += n;
  return n;
}

sf_count_t memWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t memTell(void* m) { return static_cast<Memory*>(m)->pos; }

struct Closer {
  void operator()(SNDFILE* f) const { sf_close(f); }
};

// The frame count a compressed WAV's `fact` chunk gives, or 0. Its last block
// is padded out; the count says where the sound really ends, so a piece of
// music loops without a click.
std::uint32_t factFrames(std::string_view bytes) {
  auto le32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
  };
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::uint32_t size = le32(at + 4);
    if (bytes.substr(at, 4) == "fact") return size >= 4 && at + 12 <= bytes.size() ? le32(at + 8) : 0;
    if (size > bytes.size() - at - 8) return 0;
    at += 8 + size + (size & 1);
  }
  return 0;
}

}  // namespace

bool decodeWav(std::string_view bytes, Pcm& out, std::string& error) {
  out = Pcm{};
  // Only a WAV file: libsndfile's readers of other kinds never see a sound's bytes.
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    error = "not a WAV file";
    return false;
  }
  if (bytes.size() > kMaxSoundFileBytes) {
    error = "file too large";
    return false;
  }
  Memory mem{bytes};
  SF_VIRTUAL_IO io{memLength, memSeek, memRead, memWrite, memTell};
  SF_INFO info{};
  std::unique_ptr<SNDFILE, Closer> file(sf_open_virtual(&io, SFM_READ, &info, &mem));
  if (!file) {
    error = sf_strerror(nullptr);
    return false;
  }
  const int type = info.format & SF_FORMAT_TYPEMASK;
  if (type != SF_FORMAT_WAV && type != SF_FORMAT_WAVEX) {
    error = "not a WAV file";
    return false;
  }
  if (info.channels < 1 || info.channels > 2 || info.samplerate < 4000 || info.samplerate > 192000) {
    error = "unsupported channels or rate";
    return false;
  }
  // Floating-point samples are scaled to the full 16-bit range, clipped.
  sf_command(file.get(), SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
  out.rate = info.samplerate;
  out.channels = info.channels;
  // Read in pieces as long as there is sound: the frame count the file
  // claims is never trusted for a size.
  try {
    constexpr sf_count_t kPiece = 8192;
    for (;;) {
      const std::size_t at = out.samples.size();
      if (at >= kMaxSoundSamples) {
        error = "too many samples";
        out = Pcm{};
        return false;
      }
      out.samples.resize(at + kPiece * info.channels);
      const sf_count_t got = sf_readf_short(file.get(), out.samples.data() + at, kPiece);
      out.samples.resize(at + static_cast<std::size_t>(std::max<sf_count_t>(got, 0)) * info.channels);
      if (got < kPiece) break;
    }
  } catch (const std::bad_alloc&) {
    out = Pcm{};
    error = "out of memory";
    return false;
  }
  // The count may only shorten the sound, never size anything.
  if (const std::uint32_t frames = factFrames(bytes);
      frames > 0 && static_cast<std::uint64_t>(frames) * info.channels < out.samples.size())
    out.samples.resize(static_cast<std::size_t>(frames) * info.channels);
  out.samples.shrink_to_fit();
  if (out.samples.empty()) {
    error = "no sample data";
    return false;
  }
  return true;
}

bool loadWav(const std::string& path, Pcm& out, std::string& error) {
  out = Pcm{};
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
  } closeFd{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    error = std::strerror(errno);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    error = "not a plain file";
    return false;
  }
  if (static_cast<std::uint64_t>(st.st_size) > kMaxSoundFileBytes) {
    error = "file too large";
    return false;
  }
  std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = std::strerror(errno);
      return false;
    }
    if (n == 0) break;  // it shrank while we read
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return decodeWav(bytes, out, error);
}

}  // namespace fumac::sound
