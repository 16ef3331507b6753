#include "platform/input.h"

#include <algorithm>

#include "platform/after_event.h"
#include "platform/cp1250.h"
#include "platform/utf8.h"

namespace fumac::input {

void runHandler(const Handler& h) {
  if (!h) return;
  Handler copy = h;
  runEvent(copy);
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

Caret scriptCaret(const Control& field) {
  const std::size_t n = utf8::length(field.shownCaption());
  return Caret{field.selected() ? 0 : n, n};
}

namespace {

// C0, DEL and the C1 block (the code page keeps some of its bytes there
// unused): nothing a name or a number may hold, typed or pasted.
bool isControl(char32_t ch) { return ch < 0x20 || (ch >= 0x7f && ch <= 0x9f); }

// The one test every character going into a field passes, typed or pasted.
bool insertable(Control& field, char32_t ch) { return !isControl(ch) && keyAllowed(field, ch); }

}  // namespace

bool keyAllowed(Control& field, char32_t ch) {
  if (field.keyFilter) {
    KeyFilter filter = field.keyFilter;  // it may replace itself too
    if (!filter(ch)) return false;
  }
  return ch < 0x20 || cp1250::canHold(ch);
}

bool typeChar(Control& field, char32_t ch, Caret& caret) {
  if (!editable(field)) return false;
  if ((ch == U'\r' || ch == U'\n') && !field.multiline()) {
    if (Control* target = field.defaultAction()) return click(*target);
    // A field that answers a double click (a phone's memory row) takes Enter as one.
    return doubleClick(field);
  }
  if (!keyAllowed(field, ch)) return false;
  // The player edits the text as shown: a field's marked text in the language
  // of the moment; what they type is theirs, in no language.
  std::u32string text = utf8::decode(field.shownCaption());
  std::size_t start = std::min({caret.start, caret.end, text.size()});
  std::size_t end = std::min(std::max(caret.start, caret.end), text.size());
  if (ch == U'\b') {
    if (start == end) {
      if (start == 0) return false;
      --start;
    }
    text.erase(start, end - start);
  } else {
    if (isControl(ch)) return false;  // other control characters insert nothing
    text.erase(start, end - start);
    const std::size_t limit = field.maxLength() > 0 ? static_cast<std::size_t>(field.maxLength()) : SIZE_MAX;
    // The character takes the selection's place; a full field takes nothing.
    if (text.size() + 1 > limit) return false;
    text.insert(start, 1, ch);
    ++start;
  }
  caret = Caret{start, start};
  field.deselect();
  field.setCaption(utf8::encode(text));
  return true;
}

bool typeChar(Control& field, char32_t ch) {
  Caret caret = scriptCaret(field);
  return typeChar(field, ch, caret);
}

void typeText(Control& field, const std::string& utf8Text) {
  for (char32_t ch : utf8::decode(utf8Text)) typeChar(field, ch);
}

const std::string& replaceText(Control& field, const std::string& utf8Text) {
  // The text the field had is clean already, so cleaning the whole new text
  // only ever touches what came in.
  const std::u32string in = utf8::decode(utf8Text);
  std::u32string out;
  for (std::size_t i = 0; i < in.size(); ++i) {
    char32_t ch = in[i];
    if (ch == U'\r' || ch == U'\n') {
      if (ch == U'\r' && i + 1 < in.size() && in[i + 1] == U'\n') ++i;  // CR LF is one break
      if (field.multiline()) {
        out += U'\n';
        continue;
      }
      ch = U' ';
    } else if (ch == U'\t') {
      ch = U' ';
    }
    if (!insertable(field, ch)) continue;
    out += ch;
  }
  if (field.maxLength() > 0 && out.size() > static_cast<std::size_t>(field.maxLength()))
    out.resize(static_cast<std::size_t>(field.maxLength()));
  field.deselect();
  field.setCaption(utf8::encode(out));
  return field.caption();
}

void paste(Control& field, const std::string& utf8Text) {
  if (field.readOnly()) return;
  replaceText(field, field.selected() ? utf8Text : field.shownCaption() + utf8Text);
}

}  // namespace fumac::input
