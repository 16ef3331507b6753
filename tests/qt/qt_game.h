// A game under the Qt front end, in a fresh folder of its own that serves as
// both the program's and the working folder; a test takes its parts by name:
//   QtGame q;
//   auto& [dir, pf, game] = q;
#pragma once

#include <QTemporaryDir>

#include "platform/input.h"
#include "platform/qt/qt_platform.h"
#include "shell/game.h"

namespace fumac::hands {

struct QtGame {
  QTemporaryDir dir;
  QtPlatform pf{dir.path().toStdString(), dir.path().toStdString()};
  Game game{pf};
};

// Into the game as a player gets there: a name and an age typed into the
// intro, then a click on the entry picture.
inline void enterTheGame(QtPlatform& pf, Game& game, const char* name = "Petr", const char* age = "15") {
  game.intro["Text1"].setCaption(name);
  game.intro["Text2"].setCaption(age);
  pf.dispatch([&] { input::click(game.intro["Image6"]); });
}

}  // namespace fumac::hands
