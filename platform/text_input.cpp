// What a text field takes from the keyboard and from pasting; both backends
// come through here, so a scenario types and pastes as a player does.
#include "platform/control.h"
#include "platform/cp1250.h"
#include "platform/utf8.h"

namespace fumac {

bool Control::canType(char32_t ch) const {
  if (keyFilter && !keyFilter(ch)) return false;
  return ch < 0x20 || cp1250::canHold(ch);
}

bool Control::typeChar(char32_t ch) {
  if (readOnly_) return false;
  if ((ch == U'\r' || ch == U'\n') && !multiline_) {
    Control* target = defaultAction_;
    if (!target || !target->onClick || !target->shownOnScreen() || !target->enabledOnScreen()) return false;
    Handler press = target->onClick;  // the handler may replace itself while it runs
    press();
    return true;
  }
  if (!canType(ch)) return false;
  if (ch == U'\b') {
    auto text = utf8::decode(caption_);
    if (selected_) text.clear();
    else if (!text.empty()) text.pop_back();
    else return false;
    selected_ = false;
    caption_ = utf8::encode(text);
    changed(DirtyCaption);
    return true;
  }
  if (ch < 0x20) return false;  // other control characters insert nothing
  if (selected_) {
    caption_.clear();
    selected_ = false;
  }
  if (maxLength_ > 0 && utf8::length(caption_) >= static_cast<std::size_t>(maxLength_)) return false;
  caption_ += utf8::encode(ch);
  changed(DirtyCaption);
  return true;
}

const std::string& Control::userSetText(const std::string& s) {
  // The text the field had is clean already, so cleaning the whole new text
  // only ever touches what came in.
  std::u32string in = utf8::decode(s), out;
  for (std::size_t i = 0; i < in.size(); ++i) {
    char32_t ch = in[i];
    if (ch == U'\r' || ch == U'\n') {
      if (ch == U'\r' && i + 1 < in.size() && in[i + 1] == U'\n') ++i;  // CR LF is one break
      ch = multiline_ ? U'\n' : U' ';
      if (multiline_) {
        out += ch;
        continue;
      }
    } else if (ch == U'\t') {
      ch = U' ';
    }
    if (ch < 0x20 || !canType(ch)) continue;
    out += ch;
  }
  if (maxLength_ > 0 && out.size() > static_cast<std::size_t>(maxLength_)) out.resize(maxLength_);
  selected_ = false;
  std::string kept = utf8::encode(out);
  if (kept != caption_) {
    caption_ = std::move(kept);
    changed(DirtyCaption);
  }
  return caption_;
}

void Control::paste(const std::string& s) {
  if (readOnly_) return;
  userSetText(selected_ ? s : caption_ + s);
}

Control& Control::setDefaultAction(Control* c) {
  defaultAction_ = c;
  return *this;
}

Control& Control::takeFocus(bool selectAll) {
  window_->focus_ = this;
  selected_ = selectAll;
  changed(DirtyFocus);
  return *this;
}

bool Control::focused() const { return window_->focus_ == this; }

}  // namespace fumac
