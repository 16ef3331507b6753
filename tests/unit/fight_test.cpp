// Every blow of the fight at the house of horror, as a table of paths through
// the fight: each click's message, then the phase, the countdown and the body
// labels it leaves, or the player's death, or the open door.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenario_runner.h"

namespace fumac {
namespace {

// The seven body labels; every Phase or Won step checks whether each is visible.
const char* const kLabels[] = {"hlava", "pravaruka", "trup", "levaruka", "rozkrok", "pravanoha", "levanoha"};

enum class Then { Phase, Dead, Won };

// phase, seconds and shown are read only when then is Phase.
struct Step {
  const char* label;
  const char* says;  // the beginning of the message box
  Then then;
  int phase = 0, seconds = 0;
  std::set<std::string> shown = {};
};

struct Path {
  const char* name;
  std::vector<Step> steps;
};

// The labels left visible in fight phases 1, 11, 2 and 22.
const std::set<std::string> kPhase1 = {"hlava", "levaruka", "trup"};
const std::set<std::string> kPhase11 = {"hlava", "trup"};
const std::set<std::string> kPhase2 = {"hlava", "trup", "rozkrok", "pravanoha"};
const std::set<std::string> kPhase22 = {"hlava"};

// Each path is the player's clicks in order; its name also names the generated test.
const Path kPaths[] = {
    {"HeadAtFirst", {{"hlava", "Bohužel cikán spatřil tvojí blížící se ruku", Then::Dead}}},
    {"BellyAtFirst", {{"trup", "Cikán tě spatřil a nastavil nůž", Then::Dead}}},
    {"LeftArmAtFirst", {{"levaruka", "Cikán vycítil tvůj útok", Then::Dead}}},
    {"LeftLegAtFirst", {{"levanoha", "Cikán pohotově zareagoval", Then::Dead}}},
    {"RightLegAtFirst", {{"pravanoha", "Cikán pohotově zareagoval", Then::Dead}}},
    {"KnifeThenFace",
     {{"pravaruka", "V mžiku jsi mu vyrval z ruky nůž", Then::Phase, 1, 6, kPhase1},
      {"hlava", "Zarazil si mu nůž přímo mezi oči", Then::Won}}},
    {"KnifeThenBellyThenHead",
     {{"pravaruka", "V mžiku jsi mu vyrval z ruky nůž", Then::Phase, 1, 6, kPhase1},
      {"trup", "Zabodnul jsi mu nůž do břicha", Then::Phase, 11, 15, kPhase11},
      {"hlava", "Dobře mířenou ranou", Then::Won}}},
    {"KnifeThenBellyTwice",
     {{"pravaruka", "V mžiku jsi mu vyrval z ruky nůž", Then::Phase, 1, 6, kPhase1},
      {"trup", "Zabodnul jsi mu nůž do břicha", Then::Phase, 11, 15, kPhase11},
      {"trup", "Pěstí si mu zarazil nůž ještě hlouběji", Then::Won}}},
    {"KnifeThenLeftArm",
     {{"pravaruka", "V mžiku jsi mu vyrval z ruky nůž", Then::Phase, 1, 6, kPhase1},
      {"levaruka", "Cikán zjistil tvůj úmysl", Then::Dead}}},
    {"CrotchThenHead",
     {{"rozkrok", "Nakopnul jsi ho přesně tak", Then::Phase, 2, 11, kPhase2},
      {"hlava", "Chytil jsi cikána za hlavu", Then::Won}}},
    {"CrotchThenBackThenStamp",
     {{"rozkrok", "Nakopnul jsi ho přesně tak", Then::Phase, 2, 11, kPhase2},
      {"trup", "Udělil jsi mu pořádnou herdu do zad", Then::Phase, 22, 21, kPhase22},
      {"hlava", "Zvednul jsi nohu co nejvíc to šlo", Then::Won}}},
    {"CrotchThenKneeThenStamp",
     {{"rozkrok", "Nakopnul jsi ho přesně tak", Then::Phase, 2, 11, kPhase2},
      {"pravanoha", "Rychlím kopem přímo do kolene", Then::Phase, 22, 16, kPhase22},
      {"hlava", "Zvednul jsi nohu co nejvíc to šlo", Then::Won}}},
    {"CrotchTwice",
     {{"rozkrok", "Nakopnul jsi ho přesně tak", Then::Phase, 2, 11, kPhase2},
      {"rozkrok", "Cikán se stále držel", Then::Dead}}},
};

// A scenario that starts a new game, travels to the house of horror and opens the fight at phase
// 0. Each path's steps are appended to it.
const char* const kToTheFight = R"(
newgame "Petr" "15"
set nadraziznamo 1
wait 10
click Form2.nádraží
box "Vstoupil jsi na nádraží, je to tu docela hnusný, na lavičce se válí nějakej houmles"
click Form2.odjetdošluknova
click hra2.důmhrůzy
click hra2.možnostcigi1
box "Cikán zatím neví že se chceš rvát a tak máš právo první akce"
expect fazeboje 0
wait 500
)";

// After each click, the script checks that the countdown timer stopped while the box is shown. It
// then waits, so time passing cannot change the outcome, and matches the message's beginning.
std::string script(const Path& p) {
  std::ostringstream s;
  s << kToTheFight;
  for (const Step& st : p.steps) {
    s << "click hra2." << st.label << "\n";
    // The countdown stands still while the message is read.
    s << "expect hra2.akcetimer.interval 0\n";
    s << "wait 5000\n";
    s << "box-starts \"" << st.says << "\"\n";
    switch (st.then) {
      // ended checks that the player's death ended the game.
      case Then::Dead:
        s << "ended\n";
        break;
      case Then::Phase:
        // A phase step expects the new phase, the full countdown, a running 1000 ms timer and
        // exactly its set of labels visible.
        s << "expect fazeboje " << st.phase << "\n";
        s << "expect casnaakci " << st.seconds << "\n";
        s << "expect hra2.akcetimer.interval 1000\n";
        s << "expect hra2.rukaobrazek1.visible true\n";
        for (const char* l : kLabels)
          s << "expect hra2." << l << ".visible " << (st.shown.count(l) ? "true" : "false") << "\n";
        // A full second to think, and the field shows the new count only from the next tick.
        s << "wait 999\nexpect casnaakci " << st.seconds << "\n";
        s << "wait 1\nexpect casnaakci " << st.seconds - 1 << "\n";
        s << "expect hra2.časnaakciokno.text " << st.seconds - 1 << "\n";
        break;
      case Then::Won:
        // A win shows the fourth option and hides every label, and one more minute later the
        // option is still there.
        s << "expect hra2.možnostcigi4.visible true\n";
        for (const char* l : kLabels) s << "expect hra2." << l << ".visible false\n";
        // The countdown does not run on; its last value stays on screen.
        s << "expect hra2.akcetimer.interval 0\n";
        s << "expect hra2.časnaakciokno.visible true\n";
        s << "wait 60000\nexpect hra2.možnostcigi4.visible true\n";
        break;
    }
  }
  return s.str();
}

class FightPath : public ::testing::TestWithParam<Path> {};

TEST_P(FightPath, EachBlowDoesWhatItsRowSays) {
  ScenarioRunner runner("default-data");
  std::ostringstream log;
  const std::string text = script(GetParam());
  ScenarioResult r = runner.runText(text, log);
  // On failure it prints the failing line, the reason and the whole script.
  EXPECT_TRUE(r.ok) << "line " << r.line << ": " << r.reason << "\n" << text;
}

// Test names come from each Path's name.
INSTANTIATE_TEST_SUITE_P(Blows, FightPath, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<Path>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fumac
