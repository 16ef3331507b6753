// The three save slots: the slot menus and the naming panel; saving,
// naming and loading a game at home.
#pragma once

#include <memory>
#include <string>

#include "context/panel.h"
#include "platform/text_files.h"

namespace fumac {

class Context;

class SaveSlots {
 public:
  explicit SaveSlots(Context& g);
  void save(int slot);
  void confirmName();
  // The player backs out of naming: the slot holds what it held before.
  void cancelName();
  void load(int slot);

  // A save file brought in from outside the game (a file the player picked
  // in the web page): "" when the file at `path` would load, as a load
  // checks it, else the Czech reason why not.
  static std::string checkFile(const std::string& path);
  // What taking such a file into a slot did: the reason it failed (the slot
  // is then as it was), the reason its name could not be written (the game
  // is in the slot then), and the slot's name as it now stands.
  struct Taken {
    std::string error;
    std::string nameError;
    std::string name;
  };
  // Writes the checked file into the slot as a save is written, and names
  // the slot `name` when one is given (kept to what the naming field takes).
  Taken takeFile(int slot, const std::string& path, const std::string& name);

 private:
  void closePanel();
  Context& g_;
  std::unique_ptr<Panel> panel_;  // the naming panel, the menus locked while it shows
  TextFiles::Snapshot before_;  // the slot's file before this save
  std::string nameBefore_;      // and the naming field's text
};

}  // namespace fumac
