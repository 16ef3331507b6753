/*
 * Reads the program's command line and guards Qt's start against a missing display.
 * readCommandLine picks out help, version and the language, skips the options Qt takes itself, and
 * refuses at the first argument it does not know. NoDisplayGuard installs holdOrEnd, which holds
 * Qt's messages back and turns a fatal one into a short report, in the shown language and in
 * English, before the program ends. When the guard goes, the held messages go out through the
 * handler it had replaced.
 */
#include "platform/qt/qt_command_line.h"

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace fumac::qt {

namespace {

// The options QGuiApplication and QApplication take out of the command line
// (written with one dash or two), and whether a value follows as the next
// argument when it is not given as -option=value.
struct QtOption {
  std::string_view name;
  bool value;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},   {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"geometry", true},       {"qwindowtitle", true},  {"title", true},
    {"qwindowicon", true}, {"icon", true},               {"display", true},       {"name", true},
    {"session", true},    {"style", true},              {"stylesheet", true},    {"qmljsdebugger", true},
    {"reverse", false},   {"nograb", false},            {"dograb", false},       {"sync", false},
    {"widgetcount", false}, {"testability", false},
};

const QtOption* qtOption(std::string_view arg) {
  if (arg.size() < 2 || arg[0] != '-') return nullptr;
  // Only the prefix is cut, so "--platform=xcb" and "-platform=xcb" both name "platform"; "--"
  // alone names nothing and is unknown.
  arg.remove_prefix(arg[1] == '-' ? 2 : 1);
  const std::string_view name = arg.substr(0, arg.find('='));
  for (const QtOption& o : kQtOptions)
    if (o.name == name) return &o;
  return nullptr;
}

// Shared by holdOrEnd and the guard's destructor: the messages waiting for the verdict on the
// display, and the handler to restore.
std::vector<std::pair<QtMsgType, std::string>> held;
QtMessageHandler passedOver = nullptr;

std::string envOr(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

void sayAlsoInEnglish(const std::string& shown, const std::string& english) {
  std::fprintf(stderr, "%s\n", shown.c_str());
  if (english != shown) std::fprintf(stderr, "%s\n", english.c_str());
}

void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // A named category other than "default" prefixes the line as "category: message".
  const std::string line = (context.category && std::strcmp(context.category, "default")
                                ? std::string(context.category) + ": "
                                : std::string()) +
                           message.toStdString();
  if (type != QtFatalMsg) {
    held.emplace_back(type, line);
    return;
  }
  // WAYLAND_DISPLAY wins over DISPLAY for the display name shown.
  const std::string named = !envOr("WAYLAND_DISPLAY").empty() ? envOr("WAYLAND_DISPLAY") : envOr("DISPLAY");
  // The plugin is blamed only in a Wayland-only session in which an earlier held message mentioned
  // the wayland platform plugin.
  const bool noWaylandPlugin = !envOr("WAYLAND_DISPLAY").empty() && envOr("DISPLAY").empty() &&
                               std::any_of(held.begin(), held.end(), [](const auto& h) {
                                 return h.second.find("platform plugin \"wayland\"") != std::string::npos;
                               });
  if (noWaylandPlugin) {
    // Not the display's fault: what is missing is Qt's Wayland plugin.
    sayAlsoInEnglish(
        Text(N_("Fumač: v prostředí Wayland bez X11 hra potřebuje zásuvný modul Qt pro Wayland (balíček qt6-wayland).")).shown(),
        "Fumač: in a Wayland session without X11 the game needs Qt's Wayland platform plugin (package qt6-wayland).");
    for (const auto& [t, text] : held) std::fprintf(stderr, "  %s\n", text.c_str());
  } else if (named.empty()) {
    // Said in English too (unless shown in English already): whoever reads a
    // terminal's messages reads them.
    sayAlsoInEnglish(Text(N_("Fumač: nenašla se žádná obrazovka; hra potřebuje grafické prostředí (X11 nebo Wayland).")).shown(),
                     "Fumač: no display found; the game needs a graphical session (X11 or Wayland).");
  } else {
    sayAlsoInEnglish(tr(N_("Fumač: obrazovku {1} se nepodařilo otevřít."), named).shown(),
                     "Fumač: the display " + named + " could not be opened.");
    for (const auto& [t, text] : held) std::fprintf(stderr, "  %s\n", text.c_str());
    std::fprintf(stderr, "  %s\n", line.c_str());
  }
  std::fflush(stderr);
  // _Exit ends the process at once, skipping destructors and atexit handlers, so the guard's
  // destructor never runs to replay anything.
  std::_Exit(kExitNoDisplay);
}

}  // namespace

CommandLine readCommandLine(int argc, char** argv) {
  CommandLine cl;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Help and version win at once over anything still to come, even an earlier unknown option,
    // and keep only the language read so far.
    if (arg == "--help" || arg == "-h") return {CommandLine::Help, {}, cl.language};
    if (arg == "--version" || arg == "-v") return {CommandLine::Version, {}, cl.language};
    if (arg == "--language" || arg.starts_with("--language=")) {
      // "--language" is ten characters, so a longer argument is the "--language=code" form, whose
      // value follows its eleven characters; "--language=" sets an empty code.
      if (arg.size() > 10) cl.language = std::string(arg.substr(11));
      else if (i + 1 < argc) cl.language = argv[++i];
      else if (cl.action == CommandLine::Play) cl = {CommandLine::Refuse, std::string(arg), {}};
      continue;
    }
    const QtOption* o = qtOption(arg);
    if (!o) {
      if (cl.action == CommandLine::Play) cl = {CommandLine::Refuse, std::string(arg), {}};
      continue;
    }
    // A Qt option that takes a value skips its next argument unless the value came after "=", so
    // "-style fusion" consumes both arguments.
    if (o->value && arg.find('=') == std::string_view::npos) ++i;
  }
  return cl;
}

void reportUnknownOption(const std::string& option) {
  const std::string shown = tr(N_("fumac: neznámá volba {1}"), option).shown();
  const std::string english = "fumac: unknown option " + option;
  // In English too, unless it is shown in English already.
  std::fprintf(stderr, "%s\n%s%s%s\n", shown.c_str(), shown == english ? "" : english.c_str(), shown == english ? "" : "\n",
               Text(N_("Nápověda (help): fumac --help")).shown().c_str());
}

NoDisplayGuard::NoDisplayGuard() { passedOver = qInstallMessageHandler(holdOrEnd); }

NoDisplayGuard::~NoDisplayGuard() {
  // The old handler is restored first, so the replayed messages reach it instead of being held
  // again.
  qInstallMessageHandler(passedOver);
  for (const auto& [type, text] : held)
    qt_message_output(type, QMessageLogContext(), QString::fromStdString(text));
  held.clear();
}

}  // namespace fumac::qt
