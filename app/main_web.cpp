// The game in a web page. The page script has mounted the player's files
// (kept in the browser's storage) at /home/web_user/fumac before this runs;
// the pictures, sounds and music are files of the site the page fetches.
#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_folders.h"
#include "platform/languages.h"
#include "platform/web/web_events.h"
#include "platform/web/web_platform.h"
#include "shell/game.h"
#include "shell/save_slots.h"
#include "shell/slot_names.h"

EM_JS(void, page_offer_languages, (const char* json, const char* shown),
      { FumacPage.offerLanguages(JSON.parse(UTF8ToString(json)), UTF8ToString(shown)); });

namespace {

// The page gives "--language CODE" for a language asked for (?lang=, or
// chosen before) and "--languages a,b,c" for the browser's, in order.
std::string startLanguage(int argc, char** argv) {
  std::string asked;
  std::vector<std::string> wanted;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view option = argv[i];
    const std::string value = argv[i + 1];
    if (option == "--language") asked = value;
    if (option != "--languages") continue;
    for (std::size_t start = 0; start < value.size();) {
      const std::size_t end = std::min(value.find(',', start), value.size());
      if (end > start) wanted.push_back(value.substr(start, end - start));
      start = end + 1;
    }
  }
  for (const fumac::Language& l : fumac::languages())
    if (l.code == asked) return asked;
  return fumac::pickLanguage(wanted);
}

std::string jsonText(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

}  // namespace

int main(int argc, char** argv) {
  // The web toolchain starts with every permission masked off, so files the
  // game makes could not be read back; a usual mask, as a desktop session has.
  ::umask(022);
  fumac::GameFolders folders;
  folders.installed = true;  // the defaults are copied into the player's folder once
  folders.assets = "/fumac";
  folders.data = folders.work = "/home/web_user/fumac";
  const std::string unprepared = fumac::prepareDataFolder(folders);
  if (!unprepared.empty())
    std::fprintf(stderr, "%s\n", fumac::tr(N_("Fumač: složku pro uložené hry se nepodařilo připravit: {1}"), unprepared).shown().c_str());

  fumac::showLanguage(startLanguage(argc, argv));
  std::string offered = "[";
  for (const fumac::Language& l : fumac::languages())
    offered += (offered.size() > 1 ? "," : "") + ("[" + jsonText(l.code) + "," + jsonText(l.name) + "]");
  page_offer_languages((offered + "]").c_str(), fumac::shownLanguage().c_str());

  // They live as long as the page: the page's events reach them after main returns.
  static fumac::WebPlatform platform(folders.data);
  static fumac::Game game(platform);
  fumac::web::attach(&platform);
  fumac::web::attachSaves({
      [](const std::string& path) { return fumac::SaveSlots::checkFile(path); },
      [](int slot) { return game.s.slotName(slot).text(); },
      [](int slot, const std::string& path, const std::string& name, std::string& error, std::string& nameError,
         std::string& shown) {
        const auto taken = game.saveSlots->takeFile(slot, path, name);
        error = taken.error;
        nameError = taken.nameError;
        shown = taken.name;
      },
      [] { fumac::readSlotNames(game); },
  });
  platform.dispatch([] { game.start(); });
  return 0;
}
