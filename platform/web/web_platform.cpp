#include "platform/web/web_platform.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>

#include "platform/after_event.h"
#include "platform/languages.h"
#include "platform/web/control_json.h"

// The page script (site/fumac-page.js) keeps everything the browser does in
// FumacPage; these are the calls the game makes into it.
EM_JS(void, page_control, (const char* json), { FumacPage.control(JSON.parse(UTF8ToString(json))); });
EM_JS(void, page_children, (double parent, const char* ids), { FumacPage.children(parent, JSON.parse(UTF8ToString(ids))); });
EM_JS(void, page_focus, (double id, int selectAll), { FumacPage.focus(id, !!selectAll); });
EM_JS(void, page_blur, (double id), { FumacPage.blur(id); });
EM_JS(void, page_menus, (double window, const char* open, double highlight), {
  FumacPage.menus(window, JSON.parse(UTF8ToString(open)), highlight);
});
EM_JS(void, page_window_shown, (double id), { FumacPage.windowShown(id); });
EM_JS(int, page_open_box, (const char* text), { return FumacPage.openBox(UTF8ToString(text)); });
EM_JS(int, page_box_open, (int box), { return FumacPage.boxOpen(box) ? 1 : 0; });
// Waits until the box closes or ms have passed, the page running meanwhile.
EM_ASYNC_JS(void, page_wait_box, (int box, int ms), { await FumacPage.waitBox(box, ms); });
EM_JS(void, page_arm, (int ms), { FumacPage.arm(ms); });
EM_JS(void, page_sound, (const char* file), { FumacPage.playSound(UTF8ToString(file)); });
EM_JS(void, page_language_shown, (const char* code), { FumacPage.languageShown(UTF8ToString(code), true); });
EM_JS(void, page_music, (const char* file), { FumacPage.playMusic(UTF8ToString(file)); });
EM_JS(void, page_stop_music, (), { FumacPage.stopMusic(); });
EM_JS(void, page_ended, (), { FumacPage.ended(); });
EM_JS(int, page_seconds_since_midnight, (), {
  const d = new Date();
  return d.getHours() * 3600 + d.getMinutes() * 60 + d.getSeconds();
});
EM_JS(char*, page_date_text, (double ms, int withDate, int withTime), {
  const text = FumacPage.dateText(ms < 0 ? Date.now() : ms, !!withDate, !!withTime);
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
EM_JS(int, page_decimal_separator, (), { return (1.5).toLocaleString().charCodeAt(1); });

namespace fumac {

namespace {

double idOf(const Control* c) { return static_cast<double>(reinterpret_cast<std::uintptr_t>(c)); }

std::string taken(char* text) {
  std::string out = text ? text : "";
  std::free(text);
  return out;
}

}  // namespace

WebPlatform::WebPlatform(std::filesystem::path dataDir) : Platform(std::make_unique<TextFiles>(dataDir, dataDir)) {
  observer_ = this;
}

WebPlatform::~WebPlatform() { observer_ = nullptr; }

void WebPlatform::dispatch(const std::function<void()>& event) {
  if (ended()) return;
  try {
    runEvent(event);
  } catch (const ProgramEnded&) {
    // The program has ended inside the handler; the page shows its end.
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", tr(N_("Fumač: chyba v obsluze události: {1}"), e.what()).shown().c_str());
  }
  if (!ended()) sendMenus();
  armHeartbeat();
}

void WebPlatform::sendMenus() {
  // The page draws the menus the model holds down (the keys and the
  // pointer walk the same ones), sent when they change.
  for (const Window* w : shown_) {
    std::string state = "[";
    for (const Control* m : w->openMenus) state += (state.size() > 1 ? "," : "") + std::to_string(reinterpret_cast<std::uintptr_t>(m));
    state += "]";
    const std::uintptr_t highlight = reinterpret_cast<std::uintptr_t>(w->menuHighlight);
    std::string& last = menusSent_[w];
    const std::string now = state + "/" + std::to_string(highlight);
    if (now == last) continue;
    last = now;
    page_menus(idOf(w), state.c_str(), static_cast<double>(highlight));
  }
}

Control* WebPlatform::control(std::uintptr_t id) const {
  auto* c = reinterpret_cast<const Control*>(id);
  return known_.count(c) ? const_cast<Control*>(c) : nullptr;
}

Window* WebPlatform::window(std::uintptr_t id) const {
  auto* w = reinterpret_cast<const Window*>(id);
  return shown_.count(w) ? const_cast<Window*>(w) : nullptr;
}

std::int64_t WebPlatform::timerNow() const {
  if (scheduler_.running()) return scheduler_.now();
  return std::max<std::int64_t>(scheduler_.now(), static_cast<std::int64_t>(emscripten_get_now()));
}

namespace {

std::int64_t realNow() { return static_cast<std::int64_t>(emscripten_get_now()); }

}  // namespace

void WebPlatform::runDue() {
  const auto t = realNow();
  if (auto next = scheduler_.nextDue(); next && t - *next > kWebMaxLagMs) scheduler_.dropTicksBefore(t);
  // A run inside a message box gives way as soon as that box is closed, so
  // the handler that opened it goes on at the tick that closed it.
  scheduler_.runUntil(t, [this] { return !boxes_.empty() && !page_box_open(boxes_.back()); });
}

void WebPlatform::beat() {
  if (!ended()) dispatch([this] { runDue(); });
}

void WebPlatform::dispatchInput(const std::function<void()>& event) {
  if (ended()) return;
  // The ticks due by now fire first, as they would have on time; a box one
  // of them opens takes this event, as a modal box takes the clicks.
  const int boxes = boxesOpened_;
  dispatch([this] { runDue(); });
  const auto t = realNow();
  for (auto& [timer, at] : lastShown_) at = t;
  if (boxesOpened_ == boxes) dispatch(event);
}

void WebPlatform::noteShown() {
  if (Control* t = scheduler_.firing()) lastShown_[t] = realNow();
}

std::optional<std::int64_t> WebPlatform::wakeAt() const {
  // A quick timer whose ticks have changed nothing on screen for a while
  // (a panel refreshing what stays the same) is served by a resting beat:
  // its ticks still all fire, in order, a few at a time. Every other timer
  // wakes the page when its tick is due, no sooner than a heartbeat.
  const auto now = realNow();
  std::optional<std::int64_t> wake;
  for (const auto& [timer, at] : scheduler_.dueTimes()) {
    const auto shown = lastShown_.find(timer);
    const bool quiet = shown != lastShown_.end() && now - shown->second > kWebQuietAfterMs;
    const std::int64_t when = quiet ? std::max<std::int64_t>(at, now + kWebRestingBeatMs) : at;
    if (!wake || when < *wake) wake = when;
  }
  if (wake) wake = std::max<std::int64_t>(*wake, now + kWebHeartbeatMs);
  return wake;
}

void WebPlatform::armHeartbeat() {
  const auto wake = wakeAt();
  if (ended() || !wake) return;
  page_arm(static_cast<int>(std::min<std::int64_t>(*wake - realNow(), 1 << 30)));
}

void WebPlatform::messageBox(const Text& text) {
  if (ended()) throw ProgramEnded{};
  noteShown();
  ++boxesOpened_;
  // A menu's command closed the menus before it opened the box: the page
  // shows them closed before the box, as the desktop does.
  sendMenus();
  const int box = page_open_box(text.shown().c_str());
  boxes_.push_back(box);
  // The timers of every window go on firing while the box waits; the rest
  // of the page takes no input.
  while (!ended() && page_box_open(box)) {
    const auto wake = wakeAt();
    page_wait_box(box, wake ? static_cast<int>(std::clamp<std::int64_t>(*wake - realNow(), kWebHeartbeatMs, 1000)) : 1000);
    if (ended() || !page_box_open(box)) break;
    try {
      runDue();
    } catch (const ProgramEnded&) {
      break;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", tr(N_("Fumač: chyba v obsluze události: {1}"), e.what()).shown().c_str());
    }
  }
  boxes_.erase(std::remove(boxes_.begin(), boxes_.end(), box), boxes_.end());
  if (ended()) throw ProgramEnded{};
}

void WebPlatform::languageShown(const std::string& code) { page_language_shown(code.c_str()); }

void WebPlatform::playSound(const std::string& file) {
  noteShown();
  // A spoken line in the shown language's own voice, where it has one.
  const std::string voice = voiceOf(file);
  if (!ended()) page_sound((voice.empty() ? file : voice).c_str());
}

void WebPlatform::playMusic(const std::string& file) {
  noteShown();
  if (!ended()) page_music(file.c_str());
}

void WebPlatform::stopMusic() { page_stop_music(); }

int WebPlatform::secondsSinceMidnight() const { return page_seconds_since_midnight(); }

std::string WebPlatform::shortDate() const { return taken(page_date_text(-1, 1, 0)); }

std::string WebPlatform::timeText() const { return taken(page_date_text(-1, 0, 1)); }

char WebPlatform::decimalSeparator() const {
  const int c = page_decimal_separator();
  return c > 0 && c < 0x80 ? static_cast<char>(c) : '.';
}

std::string WebPlatform::fileTimeText(const std::filesystem::path& file) const {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  return taken(page_date_text(static_cast<double>(st.st_mtime) * 1000.0, 1, 1));
}

void WebPlatform::sendControl(Control& c) {
  page_control(web::controlJson(c).c_str());
  known_.insert(&c);
}

void WebPlatform::sendChildren(const Control& parent) {
  std::string ids = "[";
  for (const Control* k : parent.children()) {
    if (!known_.count(k)) continue;
    if (ids.size() > 1) ids += ',';
    ids += std::to_string(reinterpret_cast<std::uintptr_t>(k));
  }
  page_children(idOf(&parent), (ids + "]").c_str());
}

void WebPlatform::showWindow(Window& w) {
  // A window is built when it is first shown, from the model as it is then:
  // every control, shown or not, in the order they were made (parents first).
  shown_.insert(&w);
  sendControl(w);
  for (Control* c : w.all())
    if (c->kind() != Kind::Timer) sendControl(*c);
  sendChildren(w);
  for (Control* c : w.all())
    if (!c->children().empty()) sendChildren(*c);
  if (Control* f = w.focus()) page_focus(idOf(f), f->selected());
}

void WebPlatform::controlChanged(Control& c, std::uint32_t what) {
  if (c.kind() == Kind::Timer) {
    if ((what & DirtyInterval) && !ended()) {
      scheduler_.intervalChanged(c, timerNow());
      // A timer set anew counts as one that shows something.
      if (c.interval() > 0) lastShown_[&c] = realNow();
      else lastShown_.erase(&c);
      armHeartbeat();
    }
    return;
  }
  if (ended()) return;
  noteShown();
  Window& w = c.window();
  if (!shown_.count(&w)) {
    if (&c == &w && (what & DirtyVisible) && w.visible()) {
      showWindow(w);
      page_window_shown(idOf(&w));
    }
    return;
  }
  if (!known_.count(&c)) {
    // Made after its window was first shown.
    if (c.parent() && !known_.count(c.parent())) return;
    sendControl(c);
    sendChildren(c.parent() ? *c.parent() : w);
    return;
  }
  sendControl(c);
  // A menu's letter depends on the captions before it among its siblings.
  if (c.kind() == Kind::Menu && (what & (DirtyCaption | DirtyVisible))) {
    for (Control* k : c.parent() ? c.parent()->children() : w.menuBar())
      if (k != &c && k->kind() == Kind::Menu && known_.count(k)) sendControl(*k);
  }
  if (what & DirtyStacking) sendChildren(c);
  if (what & DirtyFocus) {
    // The focus given, or taken away (the window let go of it).
    if (c.focused()) page_focus(idOf(&c), c.selected());
    else page_blur(idOf(&c));
  }
  if (&c == &w && (what & DirtyVisible) && w.visible()) page_window_shown(idOf(&w));
}

void WebPlatform::onEnded() {
  scheduler_.clear();
  page_stop_music();
  page_ended();
}

}  // namespace fumac
