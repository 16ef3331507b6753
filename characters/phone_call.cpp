#include "characters/phone_call.h"

#include "platform/after_event.h"
#include "platform/keyboard.h"
#include "shell/game.h"

namespace fumac {

// One reply of the player. Replies come in pairs, the dealer's (0, 1) and
// Big Daddy's (2, 3); `other` is the second of the pair.
struct PhoneReply {
  const char* name;
  const char* caption;
  int other;
  const char* answer;  // what the callee says to it
  const char* sound;
  enum Effect { None, MorgueKnown, DealerInsulted, DealClosed } effect;
};

namespace {

const Rgb kPaleYellow{255, 255, 192};
const Rgb kDarkBlue{0, 0, 128};

const char* const kDealerNews =
    "Čau! To jsem rád že voláš, hele teďka jsem dostal zprávu, že u márnice nějaký kluci čuchaj "
    "toluen. Když tak se tam běž mrknout.";
// Once the morgue is known he has nothing new, and says so in his own words.
const char* const kDealerNothingNew =
    "Jo čau, zrovna pro tebe nic novýho nemám. Mrkni se k márnici za klukama a kdyžtak se stav v "
    "rokáči.";
const char* const kBigDaddyHello = "Ano? Tady je Big Daddy, kdo volá?";

// Idle replies are large; the one under the pointer shrinks.
constexpr double kReplyIdle = 14;
constexpr double kReplyHovered = 10;
constexpr double kReplyAtStart = 13.5;

const PhoneReply kReplies[] = {
    {"možnosttel1", "Dobře, podívám se tam", 1,
     "Tak dobře, márnice je tam někde u Penny Marketu, tak se tam mrkni, jestli seženeš nějakej "
     "toluen, tak ti potom dám kontakt na jednoho chlápka. Zatim se měj, čau.",
     "dealer6.wav", PhoneReply::MorgueKnown},
    {"možnosttel2", "Kašlu na tebe, di si tam sám", 0, "Tvoje mínus, moje obchody s tebou končí",
     "dealer7.wav", PhoneReply::DealerInsulted},
    {"možnosttel3", "Jmenuju se a měl bych  zájem o obchod", 3,
     "Tak dobře, přijďte za mnou do klubu. Adresa je Na nádvoří 20. Brzy nashledanou.",
     "bigdaddy2.wav", PhoneReply::DealClosed},
    {"možnosttel4", "Pardon, to je omyl.", 2, "V pořádku. Nashle.", "bigdaddy3.wav",
     PhoneReply::None},
};

}  // namespace

PhoneCall::PhoneCall(Game& g) : g_(g) {
  Window& w = g.form2;
  panel_ = &w.add(Kind::Panel, "telefonování");
  panel_->geometry(1440, 1440, 7575, 4215).setBackColor(kPaleYellow).setBorder(true).setVisible(false);
  panel_->onMouseMove = [this] { hover(-1); };

  dealerFace_ = &w.add(Kind::Picture, "dealertel", panel_);
  dealerFace_->geometry(120, 120, 2415, 2175).setPicture("call_dealer").setVisible(false);
  bigDaddyFace_ = &w.add(Kind::Picture, "bigdaddytel", panel_);
  bigDaddyFace_->geometry(120, 120, 2415, 2175).setPicture("call_bigdaddy").setVisible(false);
  name_ = &w.add(Kind::Label, "popistel", panel_);
  name_->geometry(120, 2400, 2415, 615).setCaption("Dealer").font(24, true).setAlign(Align::Center);
  words_ = &w.add(Kind::Label, "teltext", panel_);
  words_->geometry(2760, 480, 4575, 1455).setCaption("Label10").font(9.75, true).setForeColor(kDarkBlue);

  // The first replies of both callees share one place, the second ones another.
  for (int i = 0; i < 4; ++i) {
    const PhoneReply& r = kReplies[i];
    const bool first = i % 2 == 0;
    Control& label = w.add(Kind::Label, r.name, panel_);
    label.geometry(2760, first ? 2040 : 3120, 4575, first ? 1020 : 960)
        .setCaption(r.caption)
        .font(kReplyAtStart, true)
        .setVisible(false);
    label.onClick = [this, &r] { reply(r); };
    label.onMouseMove = [this, i] { hover(i); };
    replies_[i] = &label;
  }

  closeButton_ = &w.add(Kind::Button, "x4", panel_);
  closeButton_->geometry(7200, 60, 315, 315).setCaption("X").font(9.75, true).setVisible(false);
  closeButton_->onClick = [this] { close(); };
  closeButton_->setAccessibleName("Zavřít");
  panel_->setCancelAction(closeButton_);

  morgueItem_ = &w["márnice"];
  dealerItem_ = &w["sehnatdealera"];
  clubItem_ = &w["bigdaddyhopodnik"];
  playerName_ = &w["named"];
}

void PhoneCall::showReplies(bool dealer, bool bigDaddy) {
  replies_[0]->setVisible(dealer);
  replies_[1]->setVisible(dealer);
  replies_[2]->setVisible(bigDaddy);
  replies_[3]->setVisible(bigDaddy);
  // The first reply shown takes the keyboard's focus once the call is set up.
  afterEvent([this] { keys::focusFirst({replies_.begin(), replies_.end()}); });
}

void PhoneCall::dealer() {
  panel_->setVisible(true);
  dealerFace_->setVisible(true);
  bigDaddyFace_->setVisible(false);
  name_->setCaption("Dealer");
  if (!morgueItem_->visible()) {
    words_->setCaption(kDealerNews);
    showReplies(true, false);
  } else {
    words_->setCaption(kDealerNothingNew);
    showReplies(false, false);
    closeButton_->setVisible(true);
  }
  g_.s.nalada -= 3;
  g_.sound("dealer8.wav");
}

void PhoneCall::bigDaddy() {
  words_->setCaption(kBigDaddyHello);
  g_.sound("bigdaddy1.wav");
  name_->setCaption("Big Daddy");
  bigDaddyFace_->setVisible(true);
  dealerFace_->setVisible(false);
  showReplies(false, true);
  // The player introduces himself by the name his mirror shows.
  replies_[2]->setCaption("Dobrý den, jmenuju se " + playerName_->caption() + " a měl bych zájem o obchod.");
  panel_->setVisible(true);
}

void PhoneCall::reply(const PhoneReply& r) {
  words_->setCaption(r.answer);
  g_.sound(r.sound);
  for (Control* c : replies_) {
    if (c->name() == r.name || c == replies_[r.other]) c->setVisible(false);
  }
  closeButton_->setVisible(true);
  switch (r.effect) {
    case PhoneReply::MorgueKnown: morgueKnown(); break;
    case PhoneReply::DealerInsulted: dealerInsulted(); break;
    case PhoneReply::DealClosed: dealClosed(); break;
    case PhoneReply::None: break;
  }
}

void PhoneCall::morgueKnown() {
  g_.s.marniceznama = 1;
  morgueItem_->setVisible(true);
  g_.setMessage("Teď už k márnici trefíš");
  g_.s.nalada += 10;
}

void PhoneCall::dealerInsulted() {
  // He is not to be found in the Rock Club again in this run of the game.
  dealerItem_->setVisible(false);
  g_.s.cislodealera.setText("");
  g_.s.nalada -= 25;
}

void PhoneCall::dealClosed() {
  g_.s.podnikznamy = 1;
  clubItem_->setVisible(true);
  g_.s.dohodabigdaddy = 1;
}

void PhoneCall::hover(int small) {
  for (int i = 0; i < 4; ++i) {
    if (small < 0) replies_[i]->font(kReplyIdle, true);
  }
  if (small < 0) return;
  replies_[small]->font(kReplyHovered, true);
  replies_[kReplies[small].other]->font(kReplyIdle, true);
}

void PhoneCall::close() {
  panel_->setVisible(false);
  g_.s.nalada -= 1;
}

}  // namespace fumac
