// The mobile phone: used at home, it opens with a dial field, "Zavolej" and a
// memory of seven names and numbers; away from home it has no signal, and
// after the deal with Big Daddy its next use breaks it.
#pragma once

#include <memory>
#include <vector>

#include "context/panel.h"

namespace fumac {

class Context;
class Control;
class PhoneCall;

class Phone {
 public:
  explicit Phone(Context& g);
  ~Phone();

  void use();    // "Použij telefon"
  void dial();   // "Zavolej"
  void close();  // the phone's "X"

 private:
  Context& g_;
  std::unique_ptr<PhoneCall> call_;
  Control* panel_;
  std::unique_ptr<Panel> session_;  // the menus the open phone keeps the player from
  Control* number_;
};

}  // namespace fumac
