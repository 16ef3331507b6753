// The game in a web page. The page script has mounted the player's files
// (kept in the browser's storage) at /home/web_user/fumac before this runs;
// the pictures, sounds and music are files of the site the page fetches.
#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "platform/game_folders.h"
#include "platform/web/web_events.h"
#include "platform/web/web_platform.h"
#include "shell/game.h"

int main() {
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

  // They live as long as the page: the page's events reach them after main returns.
  static fumac::WebPlatform platform(folders.data);
  static fumac::Game game(platform);
  fumac::web::attach(&platform);
  platform.dispatch([] { game.start(); });
  return 0;
}
