// The timer set of the cross-backend order test in a web page: ticked by the
// web front end's heartbeat, beside the same set on the headless backend's
// virtual clock. The page publishes both logs for tests/web/timer_order_test.js.
#include <emscripten.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "platform/web/control_json.h"
#include "platform/web/web_events.h"
#include "platform/web/web_platform.h"
#include "tests/timer_rig.h"

EM_JS(void, publish, (const char* expected, const char* actual), {
  window.timerOrder = { expected: JSON.parse(UTF8ToString(expected)), actual: JSON.parse(UTF8ToString(actual)) };
});
// The player closes the box the 1000 ms tick asks to close.
EM_JS(void, close_top_box, (), {
  const ok = document.querySelectorAll('dialog[open][data-box] [data-box-ok]');
  if (ok.length) ok[ok.length - 1].click();
});

namespace {

std::string jsonList(const std::vector<std::string>& items) {
  std::string out = "[";
  for (const std::string& s : items) out += (out.size() > 1 ? "," : "") + fumac::web::jsonText(s);
  return out + "]";
}

}  // namespace

int main() {
  using fumac::timer_rig::kSpan;
  using fumac::timer_rig::Rig;
  ::umask(022);
  const std::filesystem::path dir = "/tmp/timer-order";
  std::filesystem::create_directories(dir);

  static fumac::HeadlessPlatform headless(dir, dir);
  static Rig virtualRun(headless, [] { return headless.now(); }, [] { headless.closeTopBox(); });
  headless.whileBoxOpen = [] { headless.advance(1); };
  headless.advance(kSpan + 2);
  static const std::vector<std::string> expected = virtualRun.upTo(kSpan);

  static fumac::WebPlatform web(dir);
  fumac::web::attach(&web);
  static Rig realRun(web, [] { return web.timerNow(); }, [] { close_top_box(); });
  // Watches from a window of its own until the span is over.
  static fumac::Window watch("Hlidka", web.observerSlot());
  static fumac::Control& poll = watch.timer("poll");
  poll.onTick = [] {
    const std::vector<std::string> actual = realRun.upTo(kSpan);
    if (actual.empty() || actual.size() == realRun.ticks.size()) return;
    realRun.stop();
    poll.setInterval(0);
    publish(jsonList(expected).c_str(), jsonList(actual).c_str());
  };
  web.dispatch([] { poll.setInterval(20); });
  return 0;
}
