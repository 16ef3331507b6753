/*
 * Keeps the piece playing, 0 for none, and shows it as a check mark on every window bindMenu has
 * hooked. Choosing the playing piece stops the music; choosing another starts its skladbaN.wav
 * instead.
 */
#include "shell/music.h"

#include <string>

#include "context/context.h"

namespace fumac {

namespace {

constexpr int kPieces = 3;

std::string itemName(int piece) { return "Skladba" + std::to_string(piece); }
std::string fileName(int piece) { return "skladba" + std::to_string(piece) + ".wav"; }

}  // namespace

Music::Music(Context& g) : g_(g) {}

void Music::bindMenu(Window& w) {
  for (int n = 1; n <= kPieces; ++n) w[itemName(n)].onClick = [this, n] { choose(n); };
  windows_.push_back(&w);
  showChecks();
}

// With 2 playing, choosing 2 gives 0 and silence, while choosing 3 plays skladba3.wav.
void Music::choose(int piece) {
  if (piece == playing_) {
    playing_ = 0;
    g_.pf.stopMusic();
  } else {
    playing_ = piece;
    g_.pf.playMusic(fileName(piece));
  }
  showChecks();
}

void Music::showChecks() {
  for (Window* w : windows_)
    for (int n = 1; n <= kPieces; ++n) (*w)[itemName(n)].setChecked(n == playing_);
}

}  // namespace fumac
