#include "platform/input.h"

#include <algorithm>
#include <map>

#include "platform/utf8.h"

namespace fumac::input {

void runHandler(const Handler& h) {
  if (!h) return;
  Handler copy = h;
  copy();
}

namespace {

bool runFor(Control& c, Handler Control::*which) {
  if (!(c.*which) || !c.shownOnScreen() || !c.enabledOnScreen()) return false;
  runHandler(c.*which);
  return true;
}

bool editable(const Control& field) {
  return field.kind() == Kind::TextField && !field.readOnly() && field.shownOnScreen() && field.enabledOnScreen();
}

}  // namespace

bool click(Control& c) { return runFor(c, &Control::onClick); }
bool doubleClick(Control& c) { return runFor(c, &Control::onDblClick); }
bool hover(Control& c) { return runFor(c, &Control::onMouseMove); }
bool openMenu(Control& menu) { return runFor(menu, &Control::onOpen); }

bool closeBox(Window& w) {
  if (!w.onCloseBox || !w.visible()) return false;
  runHandler(w.onCloseBox);
  return true;
}

Caret caretAtEnd(const Control& field) {
  const std::size_t n = utf8::length(field.caption());
  return Caret{n, n};
}

bool keyAllowed(Control& field, char32_t ch) {
  if (!field.keyFilter) return true;
  KeyFilter filter = field.keyFilter;  // it may replace itself too
  return filter(ch);
}

bool typeChar(Control& field, char32_t ch, Caret& caret) {
  if (!editable(field)) return false;
  if (!keyAllowed(field, ch)) return false;
  std::u32string text = utf8::decode(field.caption());
  std::size_t start = std::min({caret.start, caret.end, text.size()});
  std::size_t end = std::min(std::max(caret.start, caret.end), text.size());
  if (ch == U'\b') {
    if (start == end) {
      if (start == 0) return false;
      --start;
    }
    text.erase(start, end - start);
  } else {
    if (ch < 0x20 || ch == 0x7f) return false;  // other control characters insert nothing
    const std::size_t limit = field.maxLength() > 0 ? static_cast<std::size_t>(field.maxLength()) : SIZE_MAX;
    if (text.size() - (end - start) + 1 > limit) return false;
    text.replace(start, end - start, 1, ch);
    ++start;
  }
  caret = Caret{start, start};
  field.setCaption(utf8::encode(text));
  return true;
}

bool typeChar(Control& field, char32_t ch) {
  Caret caret = caretAtEnd(field);
  return typeChar(field, ch, caret);
}

void typeText(Control& field, const std::string& utf8Text) {
  for (char32_t ch : utf8::decode(utf8Text)) typeChar(field, ch);
}

bool replaceText(Control& field, const std::string& utf8Text) {
  if (!editable(field)) return false;
  const std::u32string now = utf8::decode(utf8Text);
  if (field.maxLength() > 0 && now.size() > static_cast<std::size_t>(field.maxLength())) return false;
  if (field.keyFilter) {
    // Each character the new text holds more often than the old one is new.
    std::map<char32_t, int> had;
    for (char32_t ch : utf8::decode(field.caption())) ++had[ch];
    for (char32_t ch : now) {
      if (had[ch] > 0) {
        --had[ch];
        continue;
      }
      if (!keyAllowed(field, ch)) return false;
    }
  }
  field.setCaption(utf8Text);
  return true;
}

}  // namespace fumac::input
