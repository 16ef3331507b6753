/*
 * Hands out uniform doubles in [0, 1): queued values first, in order, then splitmix64 output from
 * state_, which seed derives from a 32-bit value.
 */
#include "platform/random_source.h"

namespace fumac {

void RandomSource::seed(std::uint32_t s) {
  state_ = 0x853C49E6748FEA9Bull ^ (static_cast<std::uint64_t>(s) * 0x9E3779B97F4A7C15ull);
}

double RandomSource::next() {
  if (!queued_.empty()) {
    double r = queued_.front();
    queued_.pop_front();
    return r;
  }
  // splitmix64: small, fast and evenly spread.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 53 bits are scaled into [0, 1).
  return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace fumac
