// libFuzzer: any text typed or pasted into a field leaves only what the field
// may hold (no control character, nothing the code page cannot keep, nothing
// the key filter refuses, within the length limit), and typing a text gives
// what pasting it does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/control.h"
#include "platform/cp1250.h"
#include "platform/input.h"
#include "platform/utf8.h"

namespace {

using namespace fumac;

bool holdsOnlyWhatItMay(const Control& field, bool digits) {
  const std::u32string text = utf8::decode(field.caption());
  if (utf8::encode(text) != field.caption()) return false;
  if (field.maxLength() > 0 && text.size() > static_cast<std::size_t>(field.maxLength())) return false;
  for (char32_t ch : text) {
    if (ch < 0x20 || (ch >= 0x7f && ch <= 0x9f) || !cp1250::canHold(ch)) return false;
    if (digits && (ch < U'0' || ch > U'9')) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t flags = data[0];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const bool digits = flags & 1;
  const int limit = (flags >> 1) & 31;  // 0: no limit

  ControlObserver* observer = nullptr;
  Window w("W", &observer);
  w.geometry(0, 0, 5000, 5000);
  w.setVisible(true);
  auto makeField = [&](const char* name) -> Control& {
    Control& f = w.add(Kind::TextField, name);
    f.geometry(0, 0, 2000, 300).setMaxLength(limit);
    if (digits) f.keyFilter = [](char32_t c) { return c == U'\b' || (c >= U'0' && c <= U'9'); };
    return f;
  };
  Control& typed = makeField("typed");
  Control& pasted = makeField("pasted");

  input::typeText(typed, text);
  input::paste(pasted, text);
  if (!holdsOnlyWhatItMay(typed, digits) || !holdsOnlyWhatItMay(pasted, digits)) std::abort();
  // Keys that edit rather than insert (Backspace, Enter, Tab, line breaks)
  // act differently when typed; any other text comes out the same.
  if (utf8::decode(text).find_first_of(U"\b\r\n\t") == std::u32string::npos && typed.caption() != pasted.caption())
    std::abort();
  return 0;
}
