// The desktop program: the game in its Qt windows.
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "fumac_install_dirs.h"
#include "platform/game_folders.h"
#include "platform/process_setup.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_settings.h"
#include "shell/game.h"

namespace {

void printHelp(const fumac::GameFolders& folders) {
  std::printf(
      "Použití: fumac [VOLBA]\n"
      "Fumač – dobrodružná a obchodní hra z malého města.\n"
      "\n"
      "  -h, --help      vypíše tuto nápovědu a skončí\n"
      "  -v, --version   vypíše verzi a skončí\n"
      "\n"
      "Bez voleb spustí hru; přijímá i volby Qt (například -platform).\n");
  if (folders.installed)
    std::printf("Uložené hry a záznam spuštění: %s\n", folders.data.c_str());
  else
    std::printf("Uložené hry: %s\nZáznam spuštění: pracovní složka\n", (folders.data / "Data").c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path programDir = fumac::programFolder(argv[0]);
  const fumac::GameFolders folders = fumac::gameFolders(programDir, fumac::workingFolder());

  // These answer at once, without a window (and so without a display).
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      printHelp(folders);
      return 0;
    }
    if (!std::strcmp(argv[i], "--version") || !std::strcmp(argv[i], "-v")) {
      std::printf("fumac %s\n", FUMAC_VERSION);
      return 0;
    }
  }

  fumac::ignoreFileSizeSignal();
  QApplication app(argc, argv);  // takes the options that are Qt's
  // Window managers read the class as Latin-1: keep it plain ASCII. The
  // windows carry their proper titles themselves.
  QApplication::setApplicationName(QStringLiteral("fumac"));
  QApplication::setApplicationVersion(QStringLiteral(FUMAC_VERSION));
  // The installed menu entry, which Wayland matches the windows to.
  QGuiApplication::setDesktopFileName(QStringLiteral("cz.fumac.fumac"));
  if (argc > 1) {
    std::fprintf(stderr, "fumac: neznámá volba %s\nNápovědu vypíše fumac --help\n", argv[1]);
    return 2;
  }

  const std::string unprepared = fumac::prepareDataFolder(folders);
  if (!unprepared.empty())
    std::fprintf(stderr, "Fumač: složku pro uložené hry %s se nepodařilo připravit: %s\n",
                 folders.data.c_str(), unprepared.c_str());

  fumac::QtPlatform platform(folders);
  // The windows' sizes are the player's: kept in ~/.config/fumac/fumac.conf.
  platform.rememberWindowsIn(std::make_unique<fumac::SettingsFile>(fumac::SettingsFile::playerPath()));
  fumac::Game game(platform);
  platform.endOnSignals([&game] { game.endOnRequest(); });
  try {
    game.start();
  } catch (const fumac::ProgramEnded&) {
  }
  const int status = platform.ended() ? 0 : app.exec();
  platform.shutDown();  // the front end goes before the game it shows
  return status;
}
