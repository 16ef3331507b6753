// The scenario runner refuses a script's mistakes, each at its own line, and
// each of its guards fails the script that needs it: a guard that stopped
// guarding would let one of these scripts pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "app/scenario_runner.h"
#include "platform/control.h"
#include "shell/game.h"

namespace fumac {
namespace {

namespace fs = std::filesystem;

struct Case {
  const char* script;
  int line;            // 0: the script passes
  const char* reason;  // a part of the failure's reason
};

// The tests run in the build folder, beside the Data folder every run starts from.
ScenarioResult run(const std::string& script, const fs::path& folder = {}) {
  ScenarioRunner runner("default-data");
  std::ostringstream log;
  return runner.runText(script, log, folder);
}

void expectCases(const std::vector<Case>& cases, const fs::path& folder = {}) {
  for (const Case& c : cases) {
    const ScenarioResult r = run(c.script, folder);
    if (c.line == 0) {
      EXPECT_TRUE(r.ok) << c.script << "\n-> line " << r.line << ": " << r.reason;
      continue;
    }
    EXPECT_FALSE(r.ok) << c.script;
    EXPECT_EQ(r.line, c.line) << c.script << "\n-> " << r.reason;
    EXPECT_NE(r.reason.find(c.reason), std::string::npos) << c.script << "\n-> " << r.reason;
  }
}

TEST(ScenarioRunner, RefusesMistakesAtTheirLine) {
  expectCases({
      {"start\n# a comment\n\nexpect penize 300 Kč\n", 4, "expect takes 2 arguments, got 3; a text of several words"},
      {"start\nexpect penize\n", 2, "expect needs 2 arguments, got 1"},
      {"start\nclick\n", 2, "click needs 1 argument"},
      {"start\nwait 10 20\n", 2, "wait takes 1 argument"},
      {"start\nended now\n", 2, "ended takes 0 arguments"},
      {"start\nfrobnicate Uvod\n", 2, "unknown command frobnicate"},
      {"start\nlanguage \"xx\"\n", 2, "the game has no language \"xx\""},
      {"language \"en\"\nstart\nlanguage \"cs\"\n", 0, ""},
      {"start\nclick Uvod.Image6\nbox-starts \"\"\n", 3, "box-starts needs the beginning"},
      {"random 0.5\nrandom 0.1 0.2\nstart\n", 2, "3 queued random draw(s) were never used"},
      {"file \"x.txt\" \"a\"\nexpect-no-file \"x.txt\"\n", 2, "x.txt exists"},
      {"start\nexpect Uvod.Text1.italic true\n", 2, "Uvod.Text1.italic is \"false\""},
      {"start\nexpect Uvod.Text1.readonly true\n", 2, "Uvod.Text1.readonly is \"false\""},
      {"start\nexpect Uvod.Text1.frobnicated true\n", 2, "unknown property frobnicated"},
      {"start\nset Uvod.Text1.bold true\n", 2, "cannot set property bold"},
      {"start\ndecimal \".\"\n", 2, "decimal must come before start"},
      {"start\nclock \"2026-12-12 04:05:00\"\n", 2, "clock must come before start"},
      {"clock \"yesterday\"\n", 1, "clock wants"},
      {"clock \"9999-99-99 99:99:99\"\n", 1, "clock wants"},
      {"clock \"2026-02-29 12:00:00\"\n", 1, "clock wants"},
      {"clock \"2026-04-31 12:00:00\"\n", 1, "clock wants"},
      {"clock \"2026-12-12 24:00:00\"\n", 1, "clock wants"},
      {"clock \"2026-12-12 04:05:00 tomorrow\"\n", 1, "clock wants"},
      {"touch \"x.txt\" \"2026-13-01 00:00:00\"\n", 1, "touch wants"},
      {"clock \"2028-02-29 23:59:59\"\nstart\n", 0, ""},
      {"expect penize 300\n", 1, "the program has not been started"},
      {"wait 10\n", 1, "the program has not been started"},
      // What passes.
      {"file \"x.txt\" \"a\"\ndelete \"x.txt\"\nexpect-no-file \"x.txt\"\nexpect-no-file \"Data/sav.dat\"\n", 0, ""},
      {"start\nexpect Uvod.Text1.italic false\nexpect Uvod.Text1.readonly false\nsounds\nno-sounds\n", 0, ""},
      {"start\nbox-starts \"Vítej\"\n", 2, "no message box is open"},
  });
}

// Each guard of the runner, each row a script that only that guard stops.
TEST(ScenarioRunner, EveryGuardFailsItsLine) {
  expectCases({
      // A click reaches only what a player could reach.
      {"newgame \"Petr\" \"15\"\nclick Form2.pivo\nwait 10\n", 2, "Form2.pivo is not shown"},
      {"newgame \"Petr\" \"15\"\nset nadraziznamo 1\nwait 10\nclick Form2.nádraží\n"
       "box-starts \"Vstoupil jsi na nádraží\"\nwait 10\nclick Form2.saveaload\nwait 10\n",
       7, "Form2.saveaload is not enabled"},
      {"newgame \"Petr\" \"15\"\nset Form2.Rockclub.enabled false\nclick Form2.Rockclub\n", 3,
       "Form2.Rockclub is not enabled"},
      // the dealer's table lies under its cover until he trades
      {"newgame \"Petr\" \"15\"\nclick Form2.Rockclub\nbox-starts \"Za vstup\"\nrandom 0.5 0.25 0.0\n"
       "click Form2.sehnatdealera\nclick Form2.kupjoint1\nwait 10\n",
       6, "Form2.kupjoint1 is hidden under Form2.zakrývač"},
      {"newgame \"Petr\" \"15\"\nclick Form2.pennymarket\nclick Form2.Rockclub\nbox \"Vrátil jsi se domů\"\n", 3,
       "Form2.Rockclub cannot be reached: a message box is open: \"Jsi ve velké budově"},
      {"newgame \"Petr\" \"15\"\nclick Form2.pennymarket\nhover Form2.Rockclub\nbox \"Vrátil jsi se domů\"\n", 3,
       "a message box is open"},
      // A box says exactly what the script expects.
      {"newgame \"Petr\" \"15\"\nclick Form2.pennymarket\nbox \"Jsi ve velké budově nazývané Penny\"\n", 3,
       "the message box says \"Jsi ve velké budově nazývané Penny Market\""},
      {"newgame \"Petr\" \"15\"\nclick Form2.pennymarket\nbox-starts \"Jsi v malé\"\n", 3, "the message box says"},
      // Sounds and music by name, not by count.
      {"newgame \"Petr\" \"15\"\nsounds\nclick Form2.Rockclub\nbox-starts \"Za vstup\"\nsounds \"bigdaddyhopodnik.wav\"\n",
       5, "sounds played: \"rokáč.wav\""},
      {"newgame \"Petr\" \"15\"\nsounds\nclick Form2.Rockclub\nbox-starts \"Za vstup\"\nno-sounds\n", 5,
       "sounds played: \"rokáč.wav\""},
      {"newgame \"Petr\" \"15\"\nclick Form2.Skladba1\nmusic \"skladba2.wav\"\n", 3,
       "music playing: \"skladba1.wav\""},
      {"newgame \"Petr\" \"15\"\nmusic \"skladba1.wav\"\n", 2, "music playing: none"},
      {"newgame \"Petr\" \"15\"\nclick Form2.Skladba1\nno-music\n", 3, "music playing: \"skladba1.wav\""},
      // Files by their lines.
      {"file \"x.txt\" \"a\" \"b\"\nexpect-file \"x.txt\" \"a\" \"c\"\n", 2, "x.txt holds: \"a\" \"b\""},
      {"file \"x.txt\" \"a\" \"b\"\nexpect-file \"x.txt\" \"a\"\n", 2, "x.txt holds: \"a\" \"b\""},
      {"file \"x.txt\" \"a\" \"b\"\nexpect-line \"x.txt\" 2 \"a\"\n", 2, "x.txt line 2 is \"b\""},
      {"file \"x.txt\" \"a\" \"b\"\nexpect-lines \"x.txt\" 3\n", 2, "x.txt has 2 lines"},
      {"expect-file \"y.txt\" \"a\"\n", 1, "cannot read y.txt"},
      // A script may not end with a box left open, nor play on after the end.
      {"newgame \"Petr\" \"15\"\nclick Form2.pennymarket\n# the box is never closed\n", 2,
       "the script ended while a message box was open: \"Jsi ve velké budově"},
      {"newgame \"Petr\" \"15\"\nclick Form2.konec\nended\nclick Form2.Rockclub\n", 4, "the program has ended"},
      {"newgame \"Petr\" \"15\"\nclick Form2.konec\nwait 10\n", 3, "the program has ended"},
      {"newgame \"Petr\" \"15\"\nclick Form2.konec\nnewgame \"Petr\" \"15\"\n", 3, "the program has ended"},
      {"newgame \"Petr\" \"15\"\nclick Form2.konec\nstart\n", 3, "the program has already started"},
      {"newgame \"Petr\" \"15\"\nended\n", 2, "the program has not ended"},
      // Only controls the program built.
      {"newgame \"Petr\" \"15\"\nclick Form2.nothing\n", 2, "no control Form2.nothing"},
      {"newgame \"Petr\" \"15\"\nexpect Nowhere.visible true\n", 2, "no window Nowhere"},
      // What the same steps do when right.
      {"newgame \"Petr\" \"15\"\nsounds\nclick Form2.Rockclub\nbox \"Za vstup do rokáče si zaplatil 20 Kč\"\n"
       "sounds \"rokáč.wav\"\nclick Form2.Skladba1\nmusic \"skladba1.wav\"\nclick Form2.konec\nended\n"
       "file \"x.txt\" \"a\" \"b\"\nexpect-file \"x.txt\" \"a\" \"b\"\nexpect-line \"x.txt\" 2 \"b\"\n",
       0, ""},
  });
}

// A script's files stay inside its run's own folders: each row would pass,
// touching a file in the run's folder or beyond it, without the guard.
TEST(ScenarioRunner, KeepsFilesInsideTheRunsFolders) {
  const fs::path outside = fs::temp_directory_path() / "fumac-runner-test-outside";
  fs::remove_all(outside);
  const std::string abs = outside.string();
  expectCases({
      {("start\nfile \"" + abs + "/x.txt\" \"a\"\nwait 10\n").c_str(), 2, "not from the root"},
      {"file \"Data/x.txt\" \"a\"\nfile \"Data/../Data/y.txt\" \"b\"\n", 2, "stays inside the run's folders"},
      {"file \"Data/x.txt\" \"a\"\ndelete \"Data/../Data/x.txt\"\n", 2, "stays inside"},
      {("file \"x.txt\" \"a\"\ndelete \"" + abs + "\"\n").c_str(), 2, "not from the root"},
      {"file \"Data/x.txt\" \"a\"\ntouch \"Data/../Data/x.txt\" \"2026-12-12 04:05:00\"\n", 2, "stays inside"},
      {"file \"Data/x.txt\" \"a\"\nexpect-file \"Data/../Data/x.txt\" \"a\"\n", 2, "stays inside"},
      {"file \"Data/x.txt\" \"a\"\nexpect-line \"Data/../Data/x.txt\" 1 \"a\"\n", 2, "stays inside"},
      {"file \"Data/x.txt\" \"a\"\nexpect-lines \"Data/./../Data/x.txt\" 1\n", 2, "stays inside"},
      {"file \"x.txt\" \"a\"\nexpect-no-file \"/nonexistent-fumac-file\"\n", 2, "not from the root"},
      {"file \"x.txt\" \"a\"\nexpect-no-file \"..\"\n", 2, "stays inside"},
      {"link \"Data/sav.dat\" \"../../x.txt\"\n", 1, "stays inside"},
      {"link \"Data/sav.dat\" \"/etc/passwd\"\n", 1, "not from the root"},
      {"fifo \"../x\"\n", 1, "stays inside"},
      // Names that only look like a way out are files of the run.
      {"file \"Data/..x\" \"a\"\nexpect-file \"Data/..x\" \"a\"\nfile \"x..\" \"b\"\nexpect-line \"x..\" 1 \"b\"\n"
       "delete \"x..\"\nexpect-no-file \"x..\"\n",
       0, ""},
  });
  EXPECT_FALSE(fs::exists(outside));
}

// A wait covers a bounded span of virtual time, so no script runs for ever.
TEST(ScenarioRunner, BoundsAWait) {
  const std::string longest = std::to_string(ScenarioRunner::kLongestWaitMs);
  const std::string tooLong = std::to_string(ScenarioRunner::kLongestWaitMs + 1);
  expectCases({
      {("start\nwait " + tooLong + "\nwait 10\n").c_str(), 2, ("a wait covers at most " + longest + " ms").c_str()},
      {"start\nwait 100000000000\n", 2, "a wait covers at most"},
      {"start\nwait -1\n", 2, "wait wants milliseconds"},
      {"start\nwait soon\n", 2, "wait wants milliseconds"},
  });
}

// `call` runs another file's steps in place, with its arguments.
TEST(ScenarioRunner, CallsAFileWithArguments) {
  const fs::path folder = fs::temp_directory_path() / "fumac-runner-test-call";
  fs::remove_all(folder);
  fs::create_directories(folder / "parts");
  auto write = [&](const char* name, const char* text) { std::ofstream(folder / name, std::ios::binary) << text; };
  write("parts/enter.inc", "# $1: a place, $2: its box\nclick Form2.$1\nbox \"$2\"\nexpect nalada $3\n");
  write("parts/twice.inc", "call \"parts/enter.inc\" $1 \"$2\" $3\nrandom 0\nclick Form2.odejítdomů2\nbox \"Vrátil jsi se domů\"\n");
  write("parts/dollar.inc", "file \"x.txt\" \"a$$1\"\n");
  write("parts/loop.inc", "call \"parts/loop.inc\"\n");
  write("parts/broken.inc", "box \"never closed\n");
  const std::string penny = "pennymarket \"Jsi ve velké budově nazývané Penny Market\"";
  expectCases(
      {
          {("newgame \"Petr\" \"15\"\nset nalada 80\ncall \"parts/enter.inc\" " + penny + " 77\n").c_str(), 0, ""},
          {("newgame \"Petr\" \"15\"\nset nalada 80\ncall \"parts/twice.inc\" " + penny + " 77\nexpect nalada 72\n")
               .c_str(),
           0, ""},
          // A failure inside a called file names the call's line and where in the file.
          {("newgame \"Petr\" \"15\"\nset nalada 80\ncall \"parts/enter.inc\" " + penny + " 70\n").c_str(), 3,
           "parts/enter.inc:4: nalada is \"77\", expected \"70\""},
          {("newgame \"Petr\" \"15\"\nset nalada 80\n\ncall \"parts/twice.inc\" " + penny + " 70\n").c_str(), 4,
           "parts/enter.inc:4 from parts/twice.inc:1: nalada is"},
          {("newgame \"Petr\" \"15\"\ncall \"parts/enter.inc\" " + penny + "\n").c_str(), 2,
           "parts/enter.inc:4: $3 is used, but the call gives 2 arguments"},
          {("newgame \"Petr\" \"15\"\ncall \"parts/enter.inc\" " + penny + " 77 78\n").c_str(), 2,
           "parts/enter.inc never uses $4"},
          {"call \"parts/dollar.inc\"\nexpect-file \"x.txt\" \"a$1\"\n", 0, ""},
          {"start\ncall \"parts/loop.inc\"\n", 2, "calls nest deeper than"},
          {"start\ncall \"parts/broken.inc\"\n", 2, "parts/broken.inc:1: unterminated string"},
          {"start\ncall \"parts/none.inc\"\n", 2, "cannot read parts/none.inc"},
          {"start\ncall \"../x.inc\"\n", 2, "below the script's folder"},
          {"start\ncall \"/x.inc\"\n", 2, "named from the script's folder"},
      },
      folder);
  fs::remove_all(folder);
}

#ifdef NDEBUG
// A release build goes on past a control the program relies on but never
// built; the runner fails the step after which the program first asked for it.
TEST(ScenarioRunner, FailsAControlTheProgramNeverBuilt) {
  ScenarioRunner runner("default-data");
  std::ostringstream log;
  int asked = 0;
  const ScenarioResult r = runner.runSource(
      [&]() -> std::optional<std::string> {
        switch (asked++) {
          case 0: return "newgame \"Petr\" \"15\"";
          case 1: return "wait 10";
          case 2:
            runner.game()->window("Form2")->resolve("nikdenení");
            return "wait 10";
          case 3: return "wait 10";
          default: return std::nullopt;
        }
      },
      log);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.line, 3) << r.reason;
  EXPECT_NE(r.reason.find("the program uses a control that does not exist: Form2.nikdenení"), std::string::npos)
      << r.reason;
}
#endif

}  // namespace
}  // namespace fumac
