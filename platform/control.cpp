/*
 * Implements the control model: each setter compares the new value with the stored one and, only
 * when it differs, stores it and passes a Dirty bit through changed() to the owning Window, which
 * forwards it to whatever observer *observer_ points to at that moment. A Window creates and owns
 * its controls through add(), keeping creation order, a name index and each parent's children
 * list, whose order is the stacking order that setStacking later rearranges. Timers tick through
 * fire(), which goes through runEvent so that steps queued with afterEvent run once the tick
 * returns.
 */
#include "platform/control.h"

#include "platform/after_event.h"
#include "platform/keyboard.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>


namespace fumac {

const char* kindName(Kind k) {
  switch (k) {
    case Kind::Window: return "window";
    case Kind::Menu: return "menu";
    case Kind::Panel: return "panel";
    case Kind::Frame: return "frame";
    case Kind::Label: return "label";
    case Kind::TextField: return "textfield";
    case Kind::Button: return "button";
    case Kind::Picture: return "picture";
    case Kind::Line: return "line";
    case Kind::Timer: return "timer";
  }
  // Values of Kind outside the listed ones fall through to "?".
  return "?";
}

std::string Rgb::text() const {
  return std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
}

Control::Control(Kind kind, std::string name, Window* window, Control* parent)
    : kind_(kind), name_(std::move(name)), window_(window), parent_(parent) {}

std::string Control::path() const {
  if (kind_ == Kind::Window) return name_;
  return window_->name() + "." + name_;
}

// A control whose window_ is null changes silently; Window's constructor sets window_ to itself
// first, so a window's own changes are reported too.
void Control::changed(std::uint32_t what) {
  if (window_) window_->notify(*this, what);
}

Control& Control::geometry(int x, int y, int w, int h) {
  if (x != x_ || y != y_ || w != w_ || h != h_) {
    x_ = x, y_ = y, w_ = w, h_ = h;
    changed(DirtyGeometry);
  }
  return *this;
}

// Returning before keys::visibilityChanged means the keyboard code hears only real changes, not
// repeated calls with the same value.
Control& Control::setVisible(bool v) {
  if (v == visible_) return *this;
  update(visible_, v, DirtyVisible);
  keys::visibilityChanged(*this);
  return *this;
}

Control& Control::setEnabled(bool v) {
  update(enabled_, v, DirtyEnabled);
  return *this;
}

Control& Control::setChecked(bool v) {
  update(checked_, v, DirtyChecked);
  return *this;
}

// A change is reported unless both the source string and the Text equal what is stored; the two
// are then replaced together.
bool Control::updateText(std::string& source, Text& text, const Text& value) {
  std::string src = value.source();
  if (src == source && value == text) return false;
  source = std::move(src);
  text = value;
  return true;
}

Control& Control::setCaption(const std::string& s) {
  // The refreshes of the fast ticks set the same plain text again and again:
  // nothing to build or compare then.
  if (!captionText_.marked() && captionText_.args().empty() && caption_ == s) return *this;
  return setCaption(Text::verbatim(s));
}

Control& Control::setCaption(const Text& t) {
  if (updateText(caption_, captionText_, t)) changed(DirtyCaption);
  return *this;
}

Control& Control::font(double size, bool bold, bool italic) {
  if (size != fontSize_ || bold != bold_ || italic != italic_) {
    fontSize_ = size, bold_ = bold, italic_ = italic;
    changed(DirtyFont);
  }
  return *this;
}

Control& Control::setCondensed(bool v) {
  update(condensed_, v, DirtyFont);
  return *this;
}

Control& Control::setBackColor(std::optional<Rgb> c) {
  update(back_, c, DirtyColors);
  return *this;
}

Control& Control::setForeColor(std::optional<Rgb> c) {
  update(fore_, c, DirtyColors);
  return *this;
}

Control& Control::setTooltip(const std::string& s) { return setTooltip(Text::verbatim(s)); }

Control& Control::setTooltip(const Text& t) {
  if (updateText(tooltip_, tooltipText_, t)) changed(DirtyMisc);
  return *this;
}

Control& Control::setPicture(const std::string& s) {
  update(picture_, s, DirtyMisc);
  return *this;
}

Control& Control::setMaxLength(int n) {
  update(maxLength_, n, DirtyMisc);
  return *this;
}

Control& Control::setReadOnly(bool v) {
  update(readOnly_, v, DirtyMisc);
  return *this;
}

Control& Control::setMultiline(bool v) {
  update(multiline_, v, DirtyMisc);
  return *this;
}

Control& Control::setAlign(Align a) {
  update(align_, a, DirtyMisc);
  return *this;
}

Control& Control::setBorder(bool v) {
  update(border_, v, DirtyMisc);
  return *this;
}

Control& Control::setInterval(int ms) {
  // Negative intervals clamp to 0, which stops the timer; setInterval(-5) on a stopped timer
  // reports nothing.
  if (ms < 0) ms = 0;
  if (ms != interval_) {
    interval_ = ms;
    changed(DirtyInterval);
  }
  return *this;
}

void Control::fire() {
  if (busy_ || interval_ == 0 || !onTick) return;
  // The guard clears busy_ even when the tick throws, so later ticks are not dropped after an
  // exception; a stopped timer or one without onTick does nothing.
  struct Busy {
    bool& b;
    explicit Busy(bool& f) : b(f) { b = true; }
    ~Busy() { b = false; }
  } guard(busy_);
  runEvent(onTick);
}

bool Control::shownOnScreen() const {
  // Any hidden ancestor hides the control; the walk ends at a control without a parent, so the
  // window's own flag is checked last.
  for (const Control* c = this; c; c = c->parent_) {
    if (!c->visible_) return false;
  }
  return window_->visible();
}

bool Control::enabledOnScreen() const {
  for (const Control* c = this; c; c = c->parent_) {
    if (!c->enabled_) return false;
  }
  return window_->enabled();
}

Window::Window(std::string name, ControlObserver** observer)
    : Control(Kind::Window, std::move(name), nullptr, nullptr), observer_(observer) {
  // window_ is set before setVisible(false) so that change goes through notify: every window
  // starts hidden, and an observer already attached hears it.
  window_ = this;
  setVisible(false);
}

Control& Window::add(Kind kind, const std::string& name, Control* parent) {
  // Names are unique across the whole window, whatever the parent. owned_ holds ownership; order_,
  // byName_ and the children lists hold plain pointers into it, and a new child is appended, so it
  // lies above earlier siblings until setStacking moves it.
  if (byName_.count(name)) throw std::logic_error("duplicate control " + this->name() + "." + name);
  auto c = std::make_unique<Control>(kind, name, this, parent);
  Control* raw = c.get();
  owned_.push_back(std::move(c));
  order_.push_back(raw);
  byName_[name] = raw;
  if (parent)
    parent->children_.push_back(raw);
  else
    children_.push_back(raw);
  return *raw;
}

Control& Window::menu(const std::string& name, const Text& caption, Control* parent) {
  return add(Kind::Menu, name, parent).setCaption(caption);
}

Control& Window::menuBefore(const std::string& name, const Text& caption, Control& sibling) {
  Control& m = menu(name, caption, sibling.parent());
  std::vector<Control*>& row = sibling.parent() ? sibling.parent()->children_ : children_;
  // menu() appended the new item at the end of the row; it is taken off there and put back just
  // before sibling, so [a, b, c] with sibling b becomes [a, m, b, c]. A sibling not in the row
  // leaves it appended.
  row.pop_back();
  row.insert(std::find(row.begin(), row.end(), &sibling), &m);
  return m;
}

Control& Window::timer(const std::string& name) {
  Control& t = add(Kind::Timer, name);
  // Timers are made hidden, and with interval 0 they stay stopped until setInterval is called.
  t.setVisible(false);
  return t;
}

Control* Window::find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

Window::~Window() = default;

Control& Window::resolve(const std::string& name) {
  if (Control* c = find(name)) return *c;
  std::fprintf(stderr, "Fumač: no control %s.%s\n", this->name().c_str(), name.c_str());
#ifndef NDEBUG
  std::abort();
#else
  // Each release-build miss records the name again and makes a fresh hidden label kept only in
  // standIns_; it never enters byName_, so find() still returns nullptr for that name.
  missing_.push_back(name);
  // A stand-in nobody sees: what the game writes to it goes nowhere.
  standIns_.push_back(std::make_unique<Control>(Kind::Label, name, this, nullptr));
  standIns_.back()->visible_ = false;
  return *standIns_.back();
#endif
}

// Unknown and repeated names are skipped; only parents with a named child are rearranged, and each
// is notified only when its order really changed. Children [a, x, b, y] with the table {b, a}
// become [x, y, b, a].
void Window::setStacking(std::vector<std::string> bottomToTop) {
  stacking_ = std::move(bottomToTop);
  std::vector<Control*> parents;  // each parent whose children move, once
  std::vector<Control*> named;
  for (const std::string& n : stacking_) {
    Control* c = find(n);
    if (!c || std::find(named.begin(), named.end(), c) != named.end()) continue;
    named.push_back(c);
    Control* p = c->parent_ ? c->parent_ : this;
    if (std::find(parents.begin(), parents.end(), p) == parents.end()) parents.push_back(p);
  }
  for (Control* p : parents) {
    auto& kids = p->children_;
    std::vector<Control*> rest, top;
    for (Control* k : kids)
      if (std::find(named.begin(), named.end(), k) == named.end()) rest.push_back(k);
    for (Control* c : named)
      if ((c->parent_ ? c->parent_ : this) == p) top.push_back(c);
    rest.insert(rest.end(), top.begin(), top.end());
    if (rest != kids) {
      kids = std::move(rest);
      notify(*p, DirtyStacking);
    }
  }
}

// Only the window's direct children are scanned, so items nested inside a menu are left out.
std::vector<Control*> Window::menuBar() const {
  std::vector<Control*> out;
  for (Control* c : children()) {
    if (c->kind() == Kind::Menu) out.push_back(c);
  }
  return out;
}

void Window::notify(Control& c, std::uint32_t what) {
  // observer_ points at the caller's pointer, so an observer attached or swapped after the window
  // was built is reached, and nothing is sent while that pointer is null.
  if (observer_ && *observer_) (*observer_)->controlChanged(c, what);
}

}  // namespace fumac
