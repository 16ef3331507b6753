// Random play: a player who does anything the windows let one do (click
// any shown, enabled and uncovered control or menu item, type, paste, close
// boxes, wait, save and load) while the files under the game go bad, with the
// game's invariants checked after every step. It knows the game only through
// the control model, so every panel and window is played as soon as it exists.
//
// Each step is a scenario line handed to the scenario runner, so a life that
// breaks an invariant or a check replays as a scenario file.
#pragma once

#include <cstdint>
#include <deque>
#include <thread>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/scenario_runner.h"
#include "app/soak_lives.h"

namespace fumac {

class Control;
class Game;

struct SoakFigures {
  std::uint64_t lives = 0, steps = 0, clicks = 0, keys = 0, typed = 0, boxes = 0, saves = 0, loads = 0, faults = 0;
  std::int64_t virtualMs = 0;
  std::vector<std::uint64_t> places = std::vector<std::uint64_t>(soakPlaces().size());  // as soakPlaces() lists them
  std::uint64_t preparedLives = 0;
  std::uint64_t signals = 0;  // requests to end that came while the game saved
};

class Soak {
 public:
  // replay: where the current life's lines are written as they are played.
  Soak(ScenarioRunner& runner, std::uint64_t seed, std::string replay);
  ~Soak();

  // Plays one life: from a fresh program to its end, or to a few thousand
  // steps. False when a step failed or an invariant broke (see failure()).
  bool playLife();
  const std::string& failure() const { return failure_; }
  const SoakFigures& figures() const { return figures_; }
  // Has every prepared life been played at least once?
  bool playedEveryPreparedLife() const { return figures_.lives >= preparedLives().size(); }

 private:
  std::optional<std::string> next();
  std::optional<std::string> choose();
  std::optional<std::string> checkInvariants();
  std::optional<std::string> followWay();
  void countPlaces(const std::string& step);
  Control* controlAt(const std::string& path);
  std::string clickSomething(bool savesAndLoads);
  std::string typeSomething(bool paste);
  std::vector<std::string> fileFault(bool running);
  std::vector<Control*> reachable(bool (*wanted)(const Control&));
  std::string randomText(bool wild);
  template <class T>
  const T& pick(const std::vector<T>& v) {
    return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(rng_)];
  }
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

  ScenarioRunner& runner_;
  std::mt19937_64 rng_;
  std::string replayPath_;
  std::ofstream replay_;
  std::deque<std::string> queued_;
  std::string failure_;
  SoakFigures figures_;
  int stepsLeft_ = 0;
  // What the last step was, for the checks that follow it.
  enum class Last { Other, Wait, Save, Load } last_ = Last::Other;
  int lastSlot_ = 0;
  Control* openMenu_ = nullptr;  // a menu just opened: the next click is inside it
  Game* watched_ = nullptr;      // the program whose rule ticks are watched
  std::int64_t lifeMs_ = 0;       // virtual time of the life so far
  std::string lastClick_;         // the last step, when it was a click or a close
  std::set<std::string> enders_;  // steps that have ended a life: taken rarely
  // A prepared life's way into its part, still to go; steps tried in vain.
  std::deque<std::string> way_;
  int wayTries_ = 0;
  // What the place counters watch: the panels open after the last step, and
  // the control the last step clicked with the variables as they were.
  std::vector<bool> shown_;
  Control* clicked_ = nullptr;
  std::vector<std::string> beforeClick_;
  // The disk is full for this many more steps (0: there is room).
  int diskFullSteps_ = 0;
  // A signal sent to the game while it saves (from another thread, as the
  // system sends one), and whether it came: the game then ends on request.
  bool signalNextSave_ = false;
  std::thread signaller_;
  bool endRequested_ = false;
};


}  // namespace fumac
