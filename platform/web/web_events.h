// The page's events, exported to the page script: each finds its control by
// the id the page was given and goes through platform/input.h, as the Qt
// backend's events do.
#pragma once

#include <functional>
#include <string>

namespace fumac {
class WebPlatform;
namespace web {
// The platform the page's events go to (one per page).
void attach(WebPlatform* platform);

// What the page's own bar asks of the game's saves (the program binds them):
// whether a file the player picked would load ("" or the Czech reason), a
// slot's name (1-3), to
// take it into a slot under a name (the reason it failed, the reason its
// name could not be written, the slot's name then), and that another tab
// of the game changed the files the game shows (the slots' names).
struct SaveHooks {
  std::function<std::string(const std::string& path)> check;
  std::function<std::string(int slot)> name;
  std::function<void(int slot, const std::string& path, const std::string& name, std::string& error,
                     std::string& nameError, std::string& shownName)>
      take;
  std::function<void()> filesChanged;
};
void attachSaves(SaveHooks hooks);
}  // namespace web
}  // namespace fumac
