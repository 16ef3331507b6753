#include "secondtown/travel.h"

#include "shell/game.h"
#include "shell/main_window.h"
#include "shell/town_window.h"

namespace fumac {

namespace {

constexpr int kFare = 20;  // Kč each way

}  // namespace

Travel::Travel(Game& g)
    : g_(g), ruleTimer_(g.hra2["Timer1"]), mirrorTimer_(g.hra2["zrcadlotimer"]), stationMenu_(g.hra2["nanádraží"]) {
  g.form2["odjetdošluknova"].onClick = [this] { toSecondTown(); };
  g.hra2["jetdorumburku"].onClick = [this] { home(); };
  g.hra2["nádraží"].onClick = [this] { stationCommand(); };
  // The intro's shortcut opens the second window with no game started.
  g.main->openSecondTown = [this] {
    showSecondWindow();
    g_.uvod.setVisible(false);
  };
}

void Travel::toSecondTown() {
  // No check: with less than the fare the money goes below zero and a rule tick ends the game.
  g_.s.penize -= kFare;
  showSecondWindow();
  g_.form2.setVisible(false);
}

void Travel::home() {
  g_.s.penize -= kFare;
  g_.hra2.setVisible(false);
  g_.form2.setVisible(true);
}

void Travel::showSecondWindow() {
  if (!opened_) {
    opened_ = true;
    ruleTimer_.setInterval(1);
    mirrorTimer_.setInterval(0);
    g_.s.zahral = 0;
    g_.s.cestavolna = 0;
  }
  g_.hra2.setVisible(true);
}

void Travel::stationCommand() {
  if (stationMenu_.visible()) {
    g_.box("Už tam jsi");
    g_.secondTown->setMessage("Stojíš na nádraží!");
  }
}

}  // namespace fumac
