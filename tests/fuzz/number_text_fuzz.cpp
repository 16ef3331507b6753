// libFuzzer: any text read as a number writes back as text that reads as the
// same number, under either separator, and becomes an integer without overflow.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<double> v = fumac::parseNumber(text);
  if (!v) return 0;
  for (char sep : {',', '.'}) {
    const std::string written = fumac::formatNumber(*v, sep);
    const std::optional<double> back = fumac::parseNumber(written);
    if (!back || *back != *v) std::abort();
  }
  (void)fumac::saturatingInteger<int>(*v);
  (void)fumac::saturatingInteger<std::int16_t>(*v);
  (void)fumac::saturatingInteger<long long>(*v);
  return 0;
}
