// The three save slots: the slot menus and the naming panel; saving,
// naming and loading a game at home.
#pragma once

namespace fumac {

class Context;

class SaveSlots {
 public:
  explicit SaveSlots(Context& g);
  void save(int slot);
  void confirmName();
  void load(int slot);

 private:
  void lockMenus(bool locked);
  Context& g_;
};

}  // namespace fumac
