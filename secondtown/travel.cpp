#include "secondtown/travel.h"

#include "context/context.h"

namespace fumac {

namespace {

constexpr int kFare = 20;  // Kč each way

}  // namespace

Travel::Travel(Context& g)
    : g_(g), ruleTimer_(g.second["Timer1"]), mirrorTimer_(g.second["zrcadlotimer"]), stationMenu_(g.second["nanádraží"]) {
  g.home["odjetdošluknova"].setCaption(tr(N_("Odjet do Šluknova ({1}Kč)"), kFare)).onClick = [this] { toSecondTown(); };
  g.second["jetdorumburku"].setCaption(tr(N_("Jet do Rumburku ({1}Kč)"), kFare)).onClick = [this] { home(); };
  g.second["nádraží"].onClick = [this] { stationCommand(); };
}

void Travel::toSecondTown() {
  // No check: with less than the fare the money goes below zero and a rule tick ends the game.
  g_.s.penize -= kFare;
  showSecondWindow();
  g_.home.setVisible(false);
}

void Travel::home() {
  g_.s.penize -= kFare;
  g_.second.setVisible(false);
  g_.home.setVisible(true);
}

void Travel::fromIntro() {
  showSecondWindow();
  g_.intro.setVisible(false);
}

void Travel::showSecondWindow() {
  if (!opened_) {
    opened_ = true;
    ruleTimer_.setInterval(1);
    mirrorTimer_.setInterval(0);
    g_.s.zahral = 0;
    g_.s.cestavolna = 0;
  }
  g_.second.setVisible(true);
}

void Travel::stationCommand() {
  if (stationMenu_.visible()) {
    g_.box(N_("Už tam jsi"));
    g_.second.setMessage(N_("Stojíš na nádraží!"));
  }
}

}  // namespace fumac
