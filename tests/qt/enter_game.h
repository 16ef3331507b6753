// Into the game as a player gets there: a name and an age typed into the
// intro, then a click on the entry picture.
#pragma once

#include "platform/input.h"
#include "platform/qt/qt_platform.h"
#include "shell/game.h"

namespace fumac::hands {

inline void enterTheGame(QtPlatform& pf, Game& game, const char* name = "Petr", const char* age = "15") {
  game.intro["Text1"].setCaption(name);
  game.intro["Text2"].setCaption(age);
  pf.dispatch([&] { input::click(game.intro["Image6"]); });
}

}  // namespace fumac::hands
