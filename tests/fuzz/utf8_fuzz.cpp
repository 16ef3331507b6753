// libFuzzer: any bytes decode to characters that are all Unicode scalar
// values (a broken sequence becomes U+FFFD), whose encoding decodes back to
// the same characters; bytes that are well-formed UTF-8 come back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/utf8.h"

namespace {

// Well-formed UTF-8 by the standard's table: no overlong form, no
// surrogate, nothing past U+10FFFF.
bool wellFormed(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    int n = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    unsigned char lo = 0x80, hi = 0xBF;
    if (b == 0xE0) lo = 0xA0;
    if (b == 0xED) hi = 0x9F;
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;
    for (int k = 1; k < n; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if (c < (k == 1 ? lo : 0x80) || c > (k == 1 ? hi : 0xBF)) return false;
    }
    i += n;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::u32string chars = fumac::utf8::decode(bytes);
  for (char32_t c : chars)
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) std::abort();
  const std::string again = fumac::utf8::encode(chars);
  if (!wellFormed(again)) std::abort();
  if (fumac::utf8::decode(again) != chars) std::abort();
  if (wellFormed(bytes) && again != bytes) std::abort();
  if (wellFormed(bytes) && fumac::utf8::length(bytes) != chars.size()) std::abort();
  return 0;
}
