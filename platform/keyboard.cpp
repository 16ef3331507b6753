/*
 * Routes key presses and menu pointer events through one model held on the Window: w.openMenus
 * (outermost first) and w.menuHighlight, the item under the menu cursor. press() sends a key to
 * menu walking while any menu is down, else to F10 and Alt+letter on the bar, else to
 * pressInClient for shortcuts, Tab, Escape, Enter, Space and the arrows. clickMenu and pointAtMenu
 * change the same stack, so keys and pointer can take turns on one menu. Game code runs only
 * through input::click, doubleClick, hover and openMenu, on controls that reachable() accepts.
 */
#include "platform/keyboard.h"

#include <algorithm>

#include "platform/hit_test.h"
#include "platform/input.h"
#include "platform/mnemonics.h"
#include "platform/screen_order.h"

namespace fumac::keys {

// Dropping the highlight with the stack keeps Enter from choosing an item of a menu that is no
// longer down.
void closeMenus(Window& w) {
  w.openMenus.clear();
  w.menuHighlight = nullptr;
}

namespace {

bool hasSubmenu(const Control& c) {
  return std::any_of(c.children().begin(), c.children().end(),
                     [](const Control* k) { return k->kind() == Kind::Menu; });
}

// The items of a menu (or of the bar, for nullptr), hidden ones included.
std::vector<Control*> menuItems(Window& w, const Control* menu) {
  if (!menu) return w.menuBar();
  std::vector<Control*> out;
  for (Control* k : menu->children())
    if (k->kind() == Kind::Menu) out.push_back(k);
  return out;
}

Control* byMnemonic(const std::vector<Control*>& items, char32_t letter) {
  std::vector<std::string> captions;
  std::vector<bool> shown;
  for (const Control* c : items) {
    captions.push_back(c->shownCaption());
    shown.push_back(c->visible());
  }
  // Only a menu's items have a parent here, since the bar's come from w.menuBar(). Clearing shown
  // makes every item, hidden ones too, pick in turn. An item then keeps its letter as items before
  // it show and hide.
  if (!items.empty() && items.front()->parent()) shown.clear();  // a menu's items: all in turn
  const std::vector<char32_t> letters = mnemonicLetters(captions, shown);
  for (std::size_t i = 0; i < items.size(); ++i)
    if (letters[i] == letter) return items[i];
  return nullptr;
}

// The next reachable item of the list after `from` (before it going back),
// round the end; the first (last) one when `from` is not among them.
Control* step(const std::vector<Control*>& items, const Control* from, bool forward) {
  const int n = static_cast<int>(items.size());
  if (n == 0) return nullptr;
  const auto it = std::find(items.begin(), items.end(), from);
  // Starting at -1 (or n) makes the first step land on 0 (or n - 1). With n = 3, forward from
  // index 2 gives (3 % 3 + 3) % 3 = 0, and back from 0 gives (-1 % 3 + 3) % 3 = 2; the added n
  // keeps the remainder non-negative.
  int at = it == items.end() ? (forward ? -1 : n) : static_cast<int>(it - items.begin());
  // At most n steps, so a list with nothing reachable gives nullptr instead of looping; `from`
  // itself is tried last.
  for (int i = 0; i < n; ++i) {
    at = ((forward ? at + 1 : at - 1) % n + n) % n;
    if (reachable(*items[static_cast<std::size_t>(at)])) return items[static_cast<std::size_t>(at)];
  }
  return nullptr;
}

// Drops a menu down, as the player's mouse would: the game hears it open,
// then its first item the player can choose is highlighted.
bool openMenu(Window& w, Control& menu) {
  if (!reachable(menu)) return false;
  // The game hears the menu open before the highlight is picked, so a handler that shows or hides
  // items there changes which item is first.
  input::openMenu(menu);
  w.openMenus.push_back(&menu);
  w.menuHighlight = step(menuItems(w, &menu), nullptr, true);
  return true;
}

// Chooses an item of an open menu: a submenu drops down, any other item is
// clicked once every menu has closed.
bool choose(Window& w, Control& item) {
  if (!reachable(item)) return false;
  if (hasSubmenu(item)) return openMenu(w, item);
  closeMenus(w);
  return input::click(item);
}

bool pressInMenu(Window& w, const KeyPress& k) {
  Control* menu = w.openMenus.back();
  const std::vector<Control*> items = menuItems(w, menu);
  const bool top = w.openMenus.size() == 1;
  // Left and Right past a menu move along the bar from the outermost open menu, whichever submenu
  // is down. The next bar item is found before closeMenus empties the stack.
  auto neighbour = [&](bool forward) {
    Control* next = step(w.menuBar(), w.openMenus.front(), forward);
    closeMenus(w);
    return next && openMenu(w, *next);
  };
  switch (k.key) {
    case Key::Escape:
      // Escape takes up only the innermost menu; the item it dropped from becomes highlighted, or
      // nothing when it was the last.
      w.openMenus.pop_back();
      w.menuHighlight = w.openMenus.empty() ? nullptr : menu;
      return true;
    case Key::Up:
    case Key::Down:
      if (Control* next = step(items, w.menuHighlight, k.key == Key::Down)) w.menuHighlight = next;
      return true;
    case Key::Right:
      if (w.menuHighlight && hasSubmenu(*w.menuHighlight)) return openMenu(w, *w.menuHighlight);
      return neighbour(true);
    case Key::Left:
      if (!top) {
        w.openMenus.pop_back();
        w.menuHighlight = menu;
        return true;
      }
      return neighbour(false);
    case Key::Enter:
    case Key::Space: return w.menuHighlight && choose(w, *w.menuHighlight);
    case Key::Letter:
      if (k.ctrl) return false;
      if (Control* item = byMnemonic(items, k.letter)) return choose(w, *item);
      return false;
    default: return false;
  }
}

// The last usable cancel action in child order wins, and one found deeper wins over the control
// that holds it. Hidden controls and everything inside them are skipped, as is an action whose
// control is not reachable.
Control* topmostCancel(Control& parent) {
  Control* found = nullptr;
  for (Control* k : parent.children()) {
    if (!k->visible()) continue;
    if (k->cancelAction() && reachable(*k->cancelAction())) found = k->cancelAction();
    if (Control* inner = topmostCancel(*k)) found = inner;
  }
  return found;
}

// Every control that takes the focus, in the order they stand on screen.
std::vector<Control*> inScreenOrder(const Window& w) {
  // Unreachable controls stay in the list, so Tab can start from a disabled control that holds the
  // focus while step() still passes over it.
  std::vector<Control*> focusables;
  for (Control* c : w.all())
    if (focusable(*c)) focusables.push_back(c);
  return inReadingOrder(focusables);
}

}  // namespace

// Modifiers come first, in any order and repeatable. Names match case-sensitively, and the
// one-character form needs Alt or Ctrl, so "Shift+A" and "q" give nullopt. "Ctrl+Q" traces to ctrl
// = true, key = Letter, letter = 'q'.
std::optional<KeyPress> parse(std::string_view text) {
  KeyPress k;
  for (;;) {
    if (text.rfind("Shift+", 0) == 0) k.shift = true, text.remove_prefix(6);
    else if (text.rfind("Ctrl+", 0) == 0) k.ctrl = true, text.remove_prefix(5);
    else if (text.rfind("Alt+", 0) == 0) k.alt = true, text.remove_prefix(4);
    else break;
  }
  static const std::pair<const char*, Key> kNames[] = {
      {"Tab", Key::Tab},   {"Enter", Key::Enter}, {"Space", Key::Space}, {"Escape", Key::Escape},
      {"Up", Key::Up},     {"Down", Key::Down},   {"Left", Key::Left},   {"Right", Key::Right},
      {"F1", Key::F1},     {"F10", Key::F10},
  };
  for (const auto& [name, key] : kNames) {
    if (text == name) {
      k.key = key;
      return k;
    }
  }
  if (text.size() == 1 && (k.alt || k.ctrl)) {
    char c = text[0];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      k.key = Key::Letter;
      k.letter = static_cast<char32_t>(c);
      return k;
    }
  }
  return std::nullopt;
}

bool takesTyping(const Control& c) { return c.kind() == Kind::TextField && !c.readOnly(); }

bool focusable(const Control& c) {
  switch (c.kind()) {
    case Kind::Button: return true;
    case Kind::TextField:
    case Kind::Label:
    case Kind::Picture: return takesTyping(c) || static_cast<bool>(c.onClick) || static_cast<bool>(c.onDblClick);
    default: return false;
  }
}

std::vector<Control*> focusOrder(const Window& w) {
  std::vector<Control*> out;
  for (Control* c : inScreenOrder(w))
    if (reachable(*c)) out.push_back(c);
  return out;
}

void focus(Control& c) {
  Control* was = c.window().focus();
  // Before the focus moves, the control the old focus lies on gets a hover if it answers the
  // pointer and is reachable, so it redraws as when the pointer passes over it; after that, the
  // new control hovers.
  if (was && was != &c && was->parent() && was->parent()->onMouseMove && reachable(*was->parent()))
    input::hover(*was->parent());
  c.takeFocus(takesTyping(c));
  if (c.onMouseMove) input::hover(c);
}

bool focusFirst(const std::vector<Control*>& among) {
  if (among.empty()) return false;
  for (Control* c : focusOrder(among.front()->window())) {
    if (std::find(among.begin(), among.end(), c) != among.end()) {
      focus(*c);
      return true;
    }
  }
  return false;
}

bool moveFocus(Window& w, bool forward) {
  Control* next = step(inScreenOrder(w), w.focus(), forward);
  if (!next) return false;
  focus(*next);
  return true;
}

bool activate(Control& c, Key key) {
  if (!focusable(c) || !reachable(c)) return false;
  if (takesTyping(c)) {
    // Enter goes in as '\r', which in a single-line field presses its default action or
    // double-clicks it; Space types a blank.
    if (key == Key::Enter) return input::typeChar(c, U'\r');
    return key == Key::Space && input::typeChar(c, U' ');
  }
  // A label or picture with only a double-click handler answers both Enter and Space with a double
  // click. One with both handlers gets the double click on Enter and the click on Space.
  if (key == Key::Enter && c.onDblClick) return input::doubleClick(c);
  if (c.onClick) return input::click(c);
  return input::doubleClick(c);
}

Control* shortcutItem(const Window& w, const KeyPress& k) {
  for (Control* c : w.all()) {
    if (c->kind() != Kind::Menu || c->shortcut().empty()) continue;
    // The whole KeyPress must match, modifiers included, so Ctrl+Shift+Q does not choose an item
    // whose key is Ctrl+Q. The first reachable match in w.all() order wins.
    if (parse(c->shortcut()) == k && reachable(*c)) return c;
  }
  return nullptr;
}

bool pressInClient(Window& w, const KeyPress& k) {
  if (!w.visible() || !w.enabled()) return false;
  // Shortcuts are tried before the Ctrl/Alt check below, so Ctrl+Q and F1 work whatever holds the
  // focus.
  if (Control* item = shortcutItem(w, k)) return input::click(*item);
  if (k.ctrl || k.alt) return false;
  Control* f = w.focus();
  switch (k.key) {
    case Key::Tab: return moveFocus(w, !k.shift);
    case Key::Escape:
      if (Control* cancel = topmostCancel(w)) return input::click(*cancel);
      return false;
    case Key::Enter:
    case Key::Space: return f && activate(*f, k.key);
    case Key::Up:
    case Key::Left:
    case Key::Down:
    case Key::Right:
      // In a text field the arrows move the caret.
      if (f && takesTyping(*f) && reachable(*f)) return false;
      return moveFocus(w, k.key == Key::Down || k.key == Key::Right);
    default: return false;
  }
}

namespace {

// The menus an item lies in, outermost first.
std::vector<Control*> menusAbove(Control& item) {
  std::vector<Control*> chain;
  for (Control* p = item.parent(); p && p->kind() == Kind::Menu; p = p->parent()) chain.insert(chain.begin(), p);
  return chain;
}

// Makes the menus the item lies in the ones down, keeping what is down of
// them already; false when one of them cannot drop down.
bool openUpTo(Window& w, Control& item) {
  const std::vector<Control*> chain = menusAbove(item);
  std::size_t kept = 0;
  while (kept < chain.size() && kept < w.openMenus.size() && w.openMenus[kept] == chain[kept]) ++kept;
  // With nothing kept the highlight goes too. Otherwise resize only drops the menus below, and
  // each openMenu after it moves the highlight to the newest menu's first item.
  if (kept == 0) closeMenus(w);
  w.openMenus.resize(kept);
  for (std::size_t i = kept; i < chain.size(); ++i)
    if (!openMenu(w, *chain[i])) return false;
  return true;
}

}  // namespace

bool clickMenu(Window& w, Control& item) {
  if (item.kind() != Kind::Menu || !reachable(item)) return false;
  const bool top = menusAbove(item).empty();
  if (top && !w.openMenus.empty() && w.openMenus.front() == &item) {
    closeMenus(w);
    return true;
  }
  if (!openUpTo(w, item)) return false;
  // When the item is itself an open menu (a submenu clicked while down), the menus below it go up
  // and nothing is highlighted. Otherwise choose() drops its submenu down or clicks it.
  if (const auto open = std::find(w.openMenus.begin(), w.openMenus.end(), &item); open != w.openMenus.end()) {
    w.openMenus.erase(open + 1, w.openMenus.end());
    w.menuHighlight = nullptr;
    return true;
  }
  return choose(w, item);
}

bool pointAtMenu(Window& w, Control& item) {
  if (w.openMenus.empty() || item.kind() != Kind::Menu || !reachable(item)) return false;
  if (menusAbove(item).empty()) {
    // Moving over the bar item already down changes nothing. Over another one, every menu goes up
    // and that one drops down only if it has menu items.
    if (w.openMenus.front() == &item) return false;
    closeMenus(w);
    return hasSubmenu(item) && openMenu(w, item);
  }
  const auto at = std::find(w.openMenus.begin(), w.openMenus.end(), item.parent());
  if (at == w.openMenus.end()) return false;
  w.openMenus.erase(at + 1, w.openMenus.end());
  w.menuHighlight = &item;
  // A submenu drops down under the pointer, as on the desktop.
  if (hasSubmenu(item)) openMenu(w, item);
  return true;
}

bool press(Window& w, const KeyPress& k) {
  if (!w.openMenus.empty()) {
    // While menus are down, every key goes to them and never to the client.
    if (k.key == Key::F10) {  // F10 again closes them, as on every desktop
      closeMenus(w);
      return true;
    }
    return pressInMenu(w, k);
  }
  if (k.key == Key::F10 && !k.ctrl && !k.alt) {
    Control* first = step(w.menuBar(), nullptr, true);
    return first && openMenu(w, *first);
  }
  if (k.alt && !k.ctrl && k.key == Key::Letter) {
    Control* menu = byMnemonic(w.menuBar(), k.letter);
    return menu && openMenu(w, *menu);
  }
  return pressInClient(w, k);
}

}  // namespace fumac::keys
