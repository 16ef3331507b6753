// A call on the mobile phone: the callee's face, name and words, and the
// player's two replies. The dealer tells where the morgue is; Big Daddy,
// given the player's name, tells where his place is.
#pragma once

#include <array>

namespace fumac {

class Context;
class Control;
struct PhoneReply;

class PhoneCall {
 public:
  explicit PhoneCall(Context& g);

  // A dialled number that reached somebody.
  void dealer();
  void bigDaddy();

 private:
  void reply(const PhoneReply& r);
  void hover(int small);  // -1: the pointer is over the panel itself
  void close();
  void showReplies(bool dealer, bool bigDaddy);

  // What the replies do besides the callee's answer.
  void morgueKnown();
  void dealerInsulted();
  void dealClosed();

  Context& g_;
  Control* panel_;
  Control* words_;
  Control* name_;
  Control* dealerFace_;
  Control* bigDaddyFace_;
  Control* closeButton_;
  std::array<Control*, 4> replies_{};
  Control* morgueItem_;
  Control* dealerItem_;
  Control* clubItem_;
  Control* playerName_;
};

}  // namespace fumac
