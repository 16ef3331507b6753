#include "platform/web/web_events.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/cp1250.h"
#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/text.h"
#include "platform/utf8.h"
#include "platform/web/control_json.h"
#include "platform/web/web_keys.h"
#include "platform/web/web_platform.h"

// Tab past the window's last control (Shift+Tab before its first) goes on
// to the page's own bar, as Tab goes on past a page's last link.
EM_JS(void, page_leave_game, (int forward), { FumacPage.leaveGame(!!forward); });

// The answer to the page's last question about a save file.
EM_JS(void, page_answer, (const char* json), { FumacPage.answer(JSON.parse(UTF8ToString(json))); });
// Letters a field refused because the game's files cannot hold them.
EM_JS(void, page_refused, (const char* text), { FumacPage.refused(UTF8ToString(text)); });

EM_JS(void, page_text, (double id, const char* text, int caret), {
  FumacPage.setText(id, UTF8ToString(text), caret);
});

namespace fumac::web {

namespace {

WebPlatform* pf = nullptr;
SaveHooks saves;

Control* find(double id) { return pf ? pf->control(static_cast<std::uintptr_t>(id)) : nullptr; }

// Where a caret given in characters lies in UTF-16 units, as the page counts.
int utf16Units(const std::u32string& text, std::size_t chars) {
  int units = 0;
  for (std::size_t i = 0; i < chars && i < text.size(); ++i) units += text[i] > 0xffff ? 2 : 1;
  return units;
}

}  // namespace

void attach(WebPlatform* platform) { pf = platform; }
void attachSaves(SaveHooks hooks) { saves = std::move(hooks); }

namespace {

// The letters of the text the game's files cannot hold, each once.
std::u32string unholdable(const std::u32string& text) {
  std::u32string out;
  for (const char32_t ch : text)
    if (ch >= 0x20 && !fumac::cp1250::canHold(ch) && out.find(ch) == std::u32string::npos) out += ch;
  return out;
}

void tellRefused(const std::u32string& letters) {
  if (letters.empty()) return;
  page_refused(fumac::tr(N_("Tyto znaky hra uložit neumí, proto je vynechala: {1}"), fumac::utf8::encode(letters))
                   .shown()
                   .c_str());
}

}  // namespace

}  // namespace fumac::web

using fumac::web::find;
using fumac::web::pf;
using fumac::web::saves;

extern "C" {

// The player chose a language on the page's bar.
EMSCRIPTEN_KEEPALIVE void fumac_language(const char* code) {
  if (!pf) return;
  const std::string chosen = code;
  pf->dispatchInput([chosen] { pf->setLanguage(chosen); });
}

// One of the page's own texts, marked in its script, in the language shown.
EMSCRIPTEN_KEEPALIVE const char* fumac_shown_text(const char* czech) {
  static std::string shown;
  shown = fumac::Text(fumac::Msg{nullptr, czech, nullptr, nullptr}).shown();
  return shown.c_str();
}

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
// 1 Shift, 2 Ctrl, 4 Alt, 8 a Tab coming in from the page's bar (it goes
// round into the window instead of out again).
EMSCRIPTEN_KEEPALIVE void fumac_key(double window, const char* key, const char* code, int mods) {
  if (!pf) return;
  auto* w = pf->window(static_cast<std::uintptr_t>(window));
  const auto k = fumac::web::modelKey(key, code, mods & 1, mods & 2, mods & 4);
  if (!w || !k) return;
  if (mods & 8) {
    // In from the bar: to the window's first control (Shift+Tab: its last).
    const bool forward = !k->shift;
    pf->dispatchInput([w, forward] {
      const auto order = fumac::keys::focusOrder(*w);
      if (!order.empty()) fumac::keys::focus(forward ? *order.front() : *order.back());
    });
    return;
  }
  if (fumac::web::leavesGame(*w, *k)) {
    page_leave_game(!k->shift);
    return;
  }
  pf->dispatchInput([w, k] { fumac::keys::press(*w, *k); });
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
    if (!typed) fumac::web::tellRefused(fumac::web::unholdable(std::u32string(1, static_cast<char32_t>(ch))));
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
    if (fumac::keys::takesTyping(*c)) fumac::web::tellRefused(fumac::web::unholdable(was));
    const int lost = fumac::web::utf16Units(was, was.size()) - fumac::web::utf16Units(now, now.size());
    page_text(id, kept.c_str(), std::clamp(caret - lost, 0, fumac::web::utf16Units(now, now.size())));
  });
}

// The page's bar: would the file at path load? The answer: {"error": …}.
EMSCRIPTEN_KEEPALIVE void fumac_check_save(const char* path) {
  const std::string error = saves.check ? saves.check(path) : "hra ještě neběží";
  page_answer(("{\"error\":" + fumac::web::jsonText(error) + "}").c_str());
}

// The slot's (1-3) name. The answer: {"name": …}.
EMSCRIPTEN_KEEPALIVE void fumac_slot_name(int slot) {
  const std::string name = saves.name && slot >= 1 && slot <= 3 ? saves.name(slot) : "";
  page_answer(("{\"name\":" + fumac::web::jsonText(name) + "}").c_str());
}

// Takes the checked file at path into the slot (1-3) under the name (none:
// the slot keeps its name). The answer: {"error", "nameError", "name"}.
EMSCRIPTEN_KEEPALIVE void fumac_take_save(int slot, const char* path, const char* name) {
  std::string error = "hra už neběží", nameError, shown;
  const std::string from = path, called = name;
  if (pf && saves.take) pf->dispatch([&] { saves.take(slot, from, called, error, nameError, shown); });
  page_answer(("{\"error\":" + fumac::web::jsonText(error) + ",\"nameError\":" + fumac::web::jsonText(nameError) +
               ",\"name\":" + fumac::web::jsonText(shown) + "}")
                  .c_str());
}

// Another tab of the game wrote files this page has now taken in.
EMSCRIPTEN_KEEPALIVE void fumac_files_changed() {
  if (pf && saves.filesChanged) pf->dispatch([] { saves.filesChanged(); });
}

}  // extern "C"
