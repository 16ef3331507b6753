// The game's one source of uniform random numbers in [0, 1).
#pragma once

#include <cstdint>
#include <deque>

namespace fumac {

class RandomSource {
 public:
  void seed(std::uint32_t s);
  double next();
  // Draws handed out before the generator's own, in order (scenario files).
  void queue(double r) { queued_.push_back(r); }
  std::size_t queued() const { return queued_.size(); }

 private:
  std::uint64_t state_ = 0x853C49E6748FEA9Bull;
  std::deque<double> queued_;
};

}  // namespace fumac
