// Both backends tick the game's timers in one and the same order: the
// headless one by its virtual clock, the Qt one by its heartbeat (the web
// one's run is tests/web/timer_order_web.cpp).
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
#include "tests/timer_rig.h"

namespace fumac {
namespace {

using timer_rig::Rig;
using timer_rig::kSpan;

// The headless run is the reference: whatever ticks it records up to kSpan, in that order, the Qt
// run must record too.
TEST(TimerOrder, BothBackendsTickAMixedSetInTheSameOrder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::filesystem::path path = dir.path().toStdString();

  HeadlessPlatform headless(path, path);
  Rig virtualRun(headless, [&] { return headless.now(); }, [&] { headless.closeTopBox(); });
  // Each call made while a box is open moves the virtual clock on by one unit, so the virtual run
  // keeps going past the boxes the timers open.
  headless.whileBoxOpen = [&] { headless.advance(1); };
  // Going two units past kSpan lets every tick at or before kSpan fire before upTo cuts the list.
  headless.advance(kSpan + 2);
  const std::vector<std::string> expected = virtualRun.upTo(kSpan);

  QtPlatform qtpf(path, path);
  Rig realRun(qtpf, [&] { return qtpf.timerNow(); }, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->done(QMessageBox::Ok);
  });
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    // Once upTo(kSpan) holds fewer entries than ticks, at least one tick past kSpan has been
    // recorded, so the real run has covered the whole span.
    if (!realRun.upTo(kSpan).empty() && realRun.upTo(kSpan).size() < realRun.ticks.size()) loop.quit();
  });
  poll.start(20);
  // Caps the wait at 10 s, so a stalled heartbeat ends the loop and fails the size check below
  // instead of hanging.
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);
  loop.exec();
  // Stopped before reading, so no tick lands while the result is copied.
  realRun.stop();
  const std::vector<std::string> actual = realRun.upTo(kSpan);

  // What the set does, on the virtual clock.
  auto has = [&](const std::string& t) { return std::find(expected.begin(), expected.end(), t) != expected.end(); };
  EXPECT_TRUE(has("victim@28") && !has("victim@35")) << "stopped at the third 10 ms tick, at 30";
  EXPECT_TRUE(has("asker@4") && !has("asker@8")) << "its ticks are dropped while it waits for its box";
  EXPECT_TRUE(has("t1000@1000") && has("asker-box-closed@1000") && has("asker@1004"));
  EXPECT_TRUE(has("t1@1") && has("t1@999") && has("t10@1100"));

  // Sizes first: a missing or extra tick is reported once, before the pairwise check stops at the
  // first difference.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(actual[i], expected[i]) << "tick " << i;
}

}  // namespace
}  // namespace fumac

// The QApplication gives QtPlatform its event loop; there is no watchdog here, since the test's
// own 10 s single shot bounds its wait.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
