// The desktop program: the game in its Qt windows.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "fumac_install_dirs.h"
#include "platform/game_folders.h"
#include "platform/languages.h"
#include "platform/process_setup.h"
#include "platform/qt/qt_command_line.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_settings.h"
#include "platform/qt/qt_translations.h"
#include "platform/text.h"
#include "shell/game.h"

namespace {

void printHelp(const fumac::GameFolders& folders) {
  using fumac::tr;
  std::fputs(fumac::Text(N_("Použití: fumac [VOLBA]\n"
                            "Fumač – dobrodružná a obchodní hra z malého města.\n"
                            "\n"
                            "  -h, --help      vypíše tuto nápovědu a skončí\n"
                            "  -v, --version   vypíše verzi a skončí\n"
                            "  --language KÓD  hra v jazyce KÓD (například en, cs); jinak ve zvoleném\n"
                            "                  v menu Jazyk, jinak v jazyce systému\n"
                            "\n"
                            "Bez voleb spustí hru; přijímá i volby Qt (například -platform).\n"
                            "Návratový kód: 0 konec hry, 1 žádná obrazovka, 2 neznámá volba.\n"))
                 .shown()
                 .c_str(),
             stdout);
  const fumac::Text where =
      folders.installed
          ? tr(N_("Uložené hry a záznam spuštění: {1}\n"), folders.data.string())
          : tr(N_("Uložené hry: {1}\nZáznam spuštění: pracovní složka\n"), (folders.data / "Data").string());
  std::fputs(where.shown().c_str(), stdout);
}

// The language shown: the one asked for on the command line, else the one
// the player chose in the game before, else the first of the system's the
// game has. Empty for a language asked for that the game does not have.
std::string chooseLanguage(const std::string& asked, const fumac::SettingsFile& settings) {
  if (!asked.empty()) return fumac::catalogueOf(asked) || asked == fumac::kSourceLanguage ? asked : "";
  const std::string remembered = settings.text(QStringLiteral("language")).toStdString();
  for (const fumac::Language& l : fumac::languages())
    if (l.code == remembered) return remembered;
  return fumac::pickLanguage(fumac::environmentLanguages([](const char* name) { return std::getenv(name); }));
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path programDir = fumac::programFolder(argv[0]);
  const fumac::GameFolders folders = fumac::gameFolders(programDir, fumac::workingFolder());

  // These answer at once, without a window (and so without a display).
  const fumac::qt::CommandLine commandLine = fumac::qt::readCommandLine(argc, argv);
  // The player's settings: the windows' sizes and the language, kept in ~/.config/fumac/fumac.conf.
  auto settings = std::make_unique<fumac::SettingsFile>(fumac::SettingsFile::playerPath());
  const std::string language = chooseLanguage(commandLine.language, *settings);
  if (language.empty()) {
    fumac::qt::reportUnknownOption("--language=" + commandLine.language);
    return fumac::qt::kExitBadOption;
  }
  fumac::showLanguage(language);
  switch (commandLine.action) {
    case fumac::qt::CommandLine::Help: printHelp(folders); return 0;
    case fumac::qt::CommandLine::Version: std::printf("fumac %s\n", FUMAC_VERSION); return 0;
    case fumac::qt::CommandLine::Refuse: fumac::qt::reportUnknownOption(commandLine.refused); return fumac::qt::kExitBadOption;
    case fumac::qt::CommandLine::Play: break;
  }

  fumac::ignoreFileSizeSignal();
  // A request to end that comes while the windows are still being made waits
  // for them, and then ends the game in order.
  fumac::endRequestsOnSignals();
  std::optional<fumac::qt::NoDisplayGuard> noDisplay(std::in_place);
  QApplication app(argc, argv);  // takes the options that are Qt's
  noDisplay.reset();
  // Qt's own texts (a field's context menu, standard buttons) in the game's language.
  fumac::qt::showQtTranslations(app, fumac::shownLanguage());
  // Window managers read the class as Latin-1: keep it plain ASCII. The
  // windows carry their proper titles themselves.
  QApplication::setApplicationName(QStringLiteral("fumac"));
  QApplication::setApplicationVersion(QStringLiteral(FUMAC_VERSION));
  // The installed menu entry, which Wayland matches the windows to.
  QGuiApplication::setDesktopFileName(QStringLiteral("cz.fumac.fumac"));
  if (argc > 1) {  // an option of Qt's that this platform does not take
    fumac::qt::reportUnknownOption(argv[1]);
    return fumac::qt::kExitBadOption;
  }

  const std::string unprepared = fumac::prepareDataFolder(folders);
  if (!unprepared.empty())
    std::fputs(fumac::tr(N_("Fumač: složku pro uložené hry {1} se nepodařilo připravit: {2}\n"),
                         folders.data.string(), unprepared)
                   .shown()
                   .c_str(),
               stderr);

  fumac::QtPlatform platform(folders);
  platform.rememberWindowsIn(std::move(settings));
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
