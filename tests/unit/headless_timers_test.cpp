/*
 * Tests the headless platform's virtual clock: advance moves time on and runs each due timer's
 * onTick in time order. A handler's messageBox call blocks in the whileBoxOpen hook until the box
 * is closed. The hook may itself advance the clock, which fires other timers and can stack boxes,
 * or it may close the top box. Ticks that come due for a timer whose own box is open are dropped,
 * not queued. endProgram unwinds every open box with a ProgramEnded exception.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/headless/headless_platform.h"

namespace fumac {
namespace {

namespace fs = std::filesystem;

class TimersTest : public ::testing::Test {
 protected:
  TimersTest() : pf(fs::temp_directory_path(), fs::temp_directory_path()), w("W", pf.observerSlot()) {}
  HeadlessPlatform pf;
  Window w;
};

// fast fires at 10, 20, 30, 40 and 50, slow at 25 and 50, giving ffSffSf. After fast stops, slow
// alone fires at 75 and 100.
TEST_F(TimersTest, DueTimersFireInTimeOrder) {
  std::string order;
  Control& fast = w.timer("fast");
  Control& slow = w.timer("slow");
  fast.onTick = [&] { order += "f"; };
  slow.onTick = [&] { order += "S"; };
  slow.setInterval(25);
  fast.setInterval(10);
  pf.advance(50);
  EXPECT_EQ(order, "ffSffSf");  // at 50 ms both: the one waiting longer goes first
  fast.setInterval(0);
  pf.advance(50);
  EXPECT_EQ(order, "ffSffSfSS");
}

// The rule's first tick at 10 ms opens a box, and the hook advances 5000 ms: clock ticks five
// times, while the rule's 499 due ticks are lost.
TEST_F(TimersTest, ATimerWaitingForItsOwnBoxDropsItsTicksWhileOthersGoOn) {
  int clockTicks = 0, ruleTicks = 0;
  Control& clock = w.timer("clock");
  Control& rule = w.timer("rule");
  clock.onTick = [&] { ++clockTicks; };
  rule.onTick = [&] {
    ++ruleTicks;
    if (ruleTicks == 1) pf.messageBox(Text::verbatim("first"));
  };
  // While the box is open the player waits five seconds, then closes it.
  pf.whileBoxOpen = [&] {
    pf.advance(5000);
    pf.closeTopBox();
  };
  clock.setInterval(1000);
  rule.setInterval(10);
  pf.advance(10);
  EXPECT_EQ(clockTicks, 5);
  EXPECT_EQ(ruleTicks, 1) << "ticks due while its own box was open are dropped, not queued";
  pf.advance(10);
  EXPECT_EQ(ruleTicks, 2);
}

// a opens A at 10 ms, and the hook's first call advances to 30, so b fires at 15 and opens B over
// A. The second call closes B, so b's handler finishes. The replaced hook then closes A on the
// outer loop's next pass.
TEST_F(TimersTest, NestedBoxesCloseTopFirstAndTheOuterHandlerGoesOn) {
  std::string log;
  Control& a = w.timer("a");
  Control& b = w.timer("b");
  a.onTick = [&] {
    pf.messageBox(Text::verbatim("A"));
    log += "a-done ";
    a.setInterval(0);
  };
  b.onTick = [&] {
    pf.messageBox(Text::verbatim("B"));
    log += "b-done ";
    b.setInterval(0);
  };
  int step = 0;
  pf.whileBoxOpen = [&] {
    ++step;
    if (step == 1) {
      ASSERT_EQ(pf.boxes().back()->text, "A");
      pf.advance(20);  // B fires meanwhile and opens its box over A's
    } else {
      ASSERT_EQ(pf.boxes().size(), 2u);
      EXPECT_EQ(pf.boxes().back()->text, "B");
      pf.closeTopBox();  // B first
      log += "closed-B ";
      // A is closed later, by the outer loop's next step
      pf.whileBoxOpen = [&] {
        pf.closeTopBox();
        log += "closed-A ";
      };
    }
  };
  a.setInterval(10);
  b.setInterval(15);
  pf.advance(10);
  EXPECT_EQ(log, "closed-B b-done closed-A a-done ");
}

TEST_F(TimersTest, EndingTheProgramUnwindsEveryOpenBox) {
  Control& a = w.timer("a");
  Control& b = w.timer("b");
  a.onTick = [&] { pf.messageBox(Text::verbatim("outer")); };
  b.onTick = [&] {
    pf.messageBox(Text::verbatim("inner"));
    pf.endProgram();
  };
  // With only the outer box open the hook advances 5 ms, so b fires at 12. With two open it closes
  // the inner one, and b's handler then reaches endProgram.
  pf.whileBoxOpen = [&] {
    if (pf.boxes().size() == 1) pf.advance(5);
    else pf.closeTopBox();
  };
  a.setInterval(10);
  b.setInterval(12);
  // ProgramEnded unwinds through both messageBox calls and advance, leaving no box open and a not
  // busy.
  EXPECT_THROW(pf.advance(10), ProgramEnded);
  EXPECT_TRUE(pf.ended());
  EXPECT_FALSE(pf.boxOpen());
  EXPECT_FALSE(a.busy());
}

}  // namespace
}  // namespace fumac
