// The three save slots: the slot menus and the naming panel; saving,
// naming and loading a game at home.
#pragma once

#include <memory>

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

 private:
  void closePanel();
  Context& g_;
  std::unique_ptr<Panel> panel_;  // the naming panel, the menus locked while it shows
  TextFiles::Snapshot before_;  // the slot's file before this save
  std::string nameBefore_;      // and the naming field's text
};

}  // namespace fumac
