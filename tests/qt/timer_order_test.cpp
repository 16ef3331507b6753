// Both backends tick the game's timers in one and the same order: the
// headless one by its virtual clock, the Qt one by its heartbeat.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "platform/qt/qt_platform.h"

namespace fumac {
namespace {

// A mixed set of timers: 1 ms, 10 ms and 1000 ms; one (7 ms) stopped by the
// 10 ms one at its third tick; one (4 ms) that opens a message box at its
// first tick and waits in it until the 1000 ms one closes it. Every tick is
// logged with its time, counted from the moment they all started.
struct Rig {
  Rig(Platform& pf, std::function<std::int64_t()> now, std::function<void()> closeBox)
      : w("Hodiny", pf.observerSlot()), now(std::move(now)) {
    Control& starter = w.timer("starter");
    Control& t1 = w.timer("t1");
    Control& t10 = w.timer("t10");
    Control& t1000 = w.timer("t1000");
    Control& victim = w.timer("victim");
    Control& asker = w.timer("asker");
    auto log = [this](const char* name) { ticks.push_back(name + ("@" + std::to_string(this->now() - start))); };
    // All start in one tick, so they share its time on either clock.
    starter.onTick = [&, this] {
      start = this->now();
      starter.setInterval(0);
      t1.setInterval(1);
      t10.setInterval(10);
      t1000.setInterval(1000);
      victim.setInterval(7);
      asker.setInterval(4);
    };
    t1.onTick = [=] { log("t1"); };
    t10.onTick = [=, this, &victim] {
      log("t10");
      if (++tens == 3) victim.setInterval(0);
    };
    t1000.onTick = [=, &pf] {
      log("t1000");
      closeBox();
      (void)pf;
    };
    victim.onTick = [=] { log("victim"); };
    asker.onTick = [=, this, &pf] {
      log("asker");
      if (!asked) {
        asked = true;
        pf.messageBox("Počkej");
        log("asker-box-closed");
      }
    };
    starter.setInterval(1);
  }
  // The ticks up to `ms` after the start.
  std::vector<std::string> upTo(std::int64_t ms) const {
    std::vector<std::string> out;
    for (const std::string& t : ticks)
      if (std::stoll(t.substr(t.find('@') + 1)) <= ms) out.push_back(t);
    return out;
  }
  void stop() {
    for (Control* c : w.all()) c->setInterval(0);
  }

  Window w;
  std::function<std::int64_t()> now;
  std::int64_t start = -1;
  int tens = 0;
  bool asked = false;
  std::vector<std::string> ticks;
};

constexpr std::int64_t kSpan = 1100;

TEST(TimerOrder, BothBackendsTickAMixedSetInTheSameOrder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::filesystem::path path = dir.path().toStdString();

  HeadlessPlatform headless(path, path);
  Rig virtualRun(headless, [&] { return headless.now(); }, [&] { headless.closeTopBox(); });
  headless.whileBoxOpen = [&] { headless.advance(1); };
  headless.advance(kSpan + 2);
  const std::vector<std::string> expected = virtualRun.upTo(kSpan);

  QtPlatform qtpf(path, path);
  Rig realRun(qtpf, [&] { return qtpf.timerNow(); }, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->done(QMessageBox::Ok);
  });
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!realRun.upTo(kSpan).empty() && realRun.upTo(kSpan).size() < realRun.ticks.size()) loop.quit();
  });
  poll.start(20);
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);
  loop.exec();
  realRun.stop();
  const std::vector<std::string> actual = realRun.upTo(kSpan);

  // What the set does, on the virtual clock.
  auto has = [&](const std::string& t) { return std::find(expected.begin(), expected.end(), t) != expected.end(); };
  EXPECT_TRUE(has("victim@28") && !has("victim@35")) << "stopped at the third 10 ms tick, at 30";
  EXPECT_TRUE(has("asker@4") && !has("asker@8")) << "its ticks are dropped while it waits for its box";
  EXPECT_TRUE(has("t1000@1000") && has("asker-box-closed@1000") && has("asker@1004"));
  EXPECT_TRUE(has("t1@1") && has("t1@999") && has("t10@1100"));

  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(actual[i], expected[i]) << "tick " << i;
}

}  // namespace
}  // namespace fumac

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
