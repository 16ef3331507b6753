// A call on the mobile phone: the callee's face, name and words, and the
// player's two replies, on the same dialogue rows as a face-to-face talk. The
// dealer tells where the morgue is; Big Daddy, given the player's name, tells
// where his place is.
#pragma once

#include <array>
#include <memory>

namespace fumac {

class Context;
class Control;
class Dialogue;

class PhoneCall {
 public:
  explicit PhoneCall(Context& g);
  ~PhoneCall();

  // A dialled number that reached somebody.
  void dealer();
  void bigDaddy();

 private:
  void close();

  Context& g_;
  std::unique_ptr<Dialogue> dialogue_;
  Control* panel_;
  Control* name_;
  Control* dealerFace_;
  Control* bigDaddyFace_;
  Control* closeButton_;
  std::array<Control*, 4> replies_{};
  Control* morgueItem_;
  Control* playerName_;
};

}  // namespace fumac
