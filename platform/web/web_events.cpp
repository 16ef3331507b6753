#include "platform/web/web_events.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/utf8.h"
#include "platform/web/web_keys.h"
#include "platform/web/web_platform.h"

EM_JS(void, page_text, (double id, const char* text, int caret), {
  FumacPage.setText(id, UTF8ToString(text), caret);
});

namespace fumac::web {

namespace {

WebPlatform* pf = nullptr;

Control* find(double id) { return pf ? pf->control(static_cast<std::uintptr_t>(id)) : nullptr; }

// Where a caret given in characters lies in UTF-16 units, as the page counts.
int utf16Units(const std::u32string& text, std::size_t chars) {
  int units = 0;
  for (std::size_t i = 0; i < chars && i < text.size(); ++i) units += text[i] > 0xffff ? 2 : 1;
  return units;
}

}  // namespace

void attach(WebPlatform* platform) { pf = platform; }

}  // namespace fumac::web

using fumac::web::find;
using fumac::web::pf;

extern "C" {

EMSCRIPTEN_KEEPALIVE void fumac_beat() {
  if (pf) pf->beat();
}

EMSCRIPTEN_KEEPALIVE void fumac_click(double id) {
  if (auto* c = find(id)) pf->dispatchInput([c] { fumac::input::click(*c); });
}

EMSCRIPTEN_KEEPALIVE void fumac_double_click(double id) {
  if (auto* c = find(id)) pf->dispatchInput([c] { fumac::input::doubleClick(*c); });
}

EMSCRIPTEN_KEEPALIVE void fumac_hover(double id) {
  if (auto* c = find(id)) pf->dispatchInput([c] { fumac::input::hover(*c); });
}

// The pointer on the menus: the same open menus the keys walk.
EMSCRIPTEN_KEEPALIVE void fumac_menu_click(double id) {
  if (auto* c = find(id)) pf->dispatchInput([c] { fumac::keys::clickMenu(c->window(), *c); });
}

EMSCRIPTEN_KEEPALIVE void fumac_menu_point(double id) {
  if (auto* c = find(id)) pf->dispatchInput([c] { fumac::keys::pointAtMenu(c->window(), *c); });
}

EMSCRIPTEN_KEEPALIVE void fumac_menus_close(double window) {
  if (!pf) return;
  if (auto* w = pf->window(static_cast<std::uintptr_t>(window))) pf->dispatchInput([w] { fumac::keys::closeMenus(*w); });
}

// A key pressed in a window, by the keyboard rules every backend shares
// (menus, Tab, Enter, Space, Escape, the menu items' own keys). mods:
// 1 Shift, 2 Ctrl, 4 Alt.
EMSCRIPTEN_KEEPALIVE void fumac_key(double window, const char* key, const char* code, int mods) {
  if (!pf) return;
  auto* w = pf->window(static_cast<std::uintptr_t>(window));
  const auto k = fumac::web::modelKey(key, code, mods & 1, mods & 2, mods & 4);
  if (w && k) pf->dispatchInput([w, k] { fumac::keys::press(*w, *k); });
}

// A click into a text field gives it the focus in the game too.
EMSCRIPTEN_KEEPALIVE void fumac_focus(double id) {
  auto* c = find(id);
  if (c && !c->focused() && fumac::keys::takesTyping(*c)) pf->dispatchInput([c] { c->takeFocus(false); });
}

EMSCRIPTEN_KEEPALIVE void fumac_close_box(double id) {
  if (!pf) return;
  if (auto* w = pf->window(static_cast<std::uintptr_t>(id))) pf->dispatchInput([w] { fumac::input::closeBox(*w); });
}

// One key typed into a field at the page's selection [start, end) (UTF-16
// units): the field then shows its text with the caret where typing left it.
EMSCRIPTEN_KEEPALIVE void fumac_type(double id, int ch, int start, int end) {
  auto* c = find(id);
  if (!c) return;
  pf->dispatchInput([&] {
    const std::u32string before = fumac::utf8::decode(c->shownCaption());
    auto chars = [&](int units) {
      std::size_t i = 0;
      for (int u = 0; i < before.size() && u < units; ++i) u += before[i] > 0xffff ? 2 : 1;
      return i;
    };
    fumac::input::Caret caret{chars(start), chars(end)};
    const bool typed = fumac::input::typeChar(*c, static_cast<char32_t>(ch), caret);
    if (pf->ended() || !pf->control(reinterpret_cast<std::uintptr_t>(c))) return;
    const std::u32string now = fumac::utf8::decode(c->shownCaption());
    page_text(id, c->shownCaption().c_str(), typed ? fumac::web::utf16Units(now, caret.start) : -1);
  });
}

// The field's whole new text as the browser edited it another way (paste,
// Delete, a drop, an input method), the caret in UTF-16 units; the field
// keeps what it may hold of it, and the caret stays after what came in
// (what the field refused is all before it: the rest was in the field).
EMSCRIPTEN_KEEPALIVE void fumac_replace(double id, const char* text, int caret) {
  auto* c = find(id);
  if (!c) return;
  const std::string edited = text;
  pf->dispatchInput([&] {
    const std::string kept = fumac::input::replaceText(*c, edited);
    if (pf->ended() || !pf->control(reinterpret_cast<std::uintptr_t>(c))) return;
    const std::u32string was = fumac::utf8::decode(edited), now = fumac::utf8::decode(kept);
    const int lost = fumac::web::utf16Units(was, was.size()) - fumac::web::utf16Units(now, now.size());
    page_text(id, kept.c_str(), std::clamp(caret - lost, 0, fumac::web::utf16Units(now, now.size())));
  });
}

}  // extern "C"
