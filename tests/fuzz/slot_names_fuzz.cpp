// libFuzzer: any bytes as the slot-names file give three names of at most
// fifteen characters, each readable text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/text_files.h"
#include "platform/utf8.h"
#include "state/slot_names_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fumac::ReadResult r;
  r.ok = true;
  r.lines = fumac::decodeLines(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const std::string& name : fumac::slotNamesFrom(r, 15)) {
    const std::u32string chars = fumac::utf8::decode(name);
    if (chars.size() > 15) std::abort();
    if (fumac::utf8::encode(chars) != name) std::abort();
  }
  return 0;
}
