// The scenario runner refuses a script's mistakes, each at its own line.
#include <gtest/gtest.h>

#include <sstream>

#include "app/scenario_runner.h"

namespace fumac {
namespace {

struct Case {
  const char* script;
  int line;            // 0: the script passes
  const char* reason;  // a part of the failure's reason
};

// The tests run in the build folder, beside the Data folder every run starts from.
ScenarioResult run(const std::string& script) {
  ScenarioRunner runner("default-data");
  std::ostringstream log;
  return runner.runText(script, log);
}

TEST(ScenarioRunner, RefusesMistakesAtTheirLine) {
  const Case cases[] = {
      {"start\n# a comment\n\nexpect penize 300 Kč\n", 4, "expect takes 2 arguments, got 3; a text of several words"},
      {"start\nexpect penize\n", 2, "expect needs 2 arguments, got 1"},
      {"start\nclick\n", 2, "click needs 1 argument"},
      {"start\nwait 10 20\n", 2, "wait takes 1 argument"},
      {"start\nended now\n", 2, "ended takes 0 arguments"},
      {"start\nfrobnicate Uvod\n", 2, "unknown command frobnicate"},
      {"start\nclick Uvod.Image6\nbox-starts \"\"\n", 3, "box-starts needs the beginning"},
      {"random 0.5\nrandom 0.1 0.2\nstart\n", 2, "3 queued random draw(s) were never used"},
      {"file \"x.txt\" \"a\"\nexpect-no-file \"x.txt\"\n", 2, "x.txt exists"},
      {"start\nexpect Uvod.Text1.italic true\n", 2, "Uvod.Text1.italic is \"false\""},
      {"start\nexpect Uvod.Text1.readonly true\n", 2, "Uvod.Text1.readonly is \"false\""},
      {"start\nexpect Uvod.Text1.frobnicated true\n", 2, "unknown property frobnicated"},
      // What passes.
      {"file \"x.txt\" \"a\"\ndelete \"x.txt\"\nexpect-no-file \"x.txt\"\nexpect-no-file \"Data/sav.dat\"\n", 0, ""},
      {"start\nexpect Uvod.Text1.italic false\nexpect Uvod.Text1.readonly false\nsounds\nno-sounds\n", 0, ""},
      {"start\nbox-starts \"Vítej\"\n", 2, "no message box is open"},
  };
  for (const Case& c : cases) {
    const ScenarioResult r = run(c.script);
    if (c.line == 0) {
      EXPECT_TRUE(r.ok) << c.script << "\n-> line " << r.line << ": " << r.reason;
      continue;
    }
    EXPECT_FALSE(r.ok) << c.script;
    EXPECT_EQ(r.line, c.line) << c.script << "\n-> " << r.reason;
    EXPECT_NE(r.reason.find(c.reason), std::string::npos) << c.script << "\n-> " << r.reason;
  }
}

}  // namespace
}  // namespace fumac
