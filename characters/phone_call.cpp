#include "characters/phone_call.h"

#include "characters/dialogue.h"
#include "context/context.h"

namespace fumac {

namespace {

using S = GameState;

const Rgb kPaleYellow{255, 255, 192};
const Rgb kDarkBlue{0, 0, 128};

constexpr Msg kDealerNews =
    N_("Čau! To jsem rád že voláš, hele teďka jsem dostal zprávu, že u márnice nějaký kluci čuchaj "
    "toluen. Když tak se tam běž mrknout.");
// Once the morgue is known he has nothing new, and says so in his own words.
constexpr Msg kDealerNothingNew =
    N_("Jo čau, zrovna pro tebe nic novýho nemám. Mrkni se k márnici za klukama a kdyžtak se stav v "
    "rokáči.");
constexpr Msg kBigDaddyHello = N_("Ano? Tady je Big Daddy, kdo volá?");

// Idle replies are large; the one under the pointer shrinks.
constexpr double kReplyIdle = 14;
constexpr double kReplyHovered = 10;
constexpr double kReplyAtStart = 13.5;

// The player's replies come in pairs, the dealer's and Big Daddy's: each
// reply's caption at the start, and whether it is the first of its pair.
struct ReplyLabel {
  const char* name;
  Msg caption;
  bool first;
};
const ReplyLabel kReplyLabels[] = {
    {"možnosttel1", N_("Dobře, podívám se tam"), true},
    {"možnosttel2", N_("Kašlu na tebe, di si tam sám"), false},
    {"možnosttel3", N_("Jmenuju se a měl bych  zájem o obchod"), true},
    {"možnosttel4", N_("Pardon, to je omyl."), false},
};

// At a call's opening only the replies to that callee are offered, the
// dealer's only while he has news. Under the pointer a reply shrinks and the
// other of its pair grows; the other pair's are left as they are.
const std::vector<Conditions> kAlways = {{}};
const std::vector<Conditions> kDealerHasNews = {{shown("dealertel"), hidden("márnice")}};
const std::vector<Conditions> kBigDaddyCall = {{shown("bigdaddytel")}};

// A reply takes both replies of its pair away and offers the "X"; the callee
// answers, and what was agreed follows.
const std::vector<ChoiceRow> kReplies = {
    {"možnosttel1",
     N_("Tak dobře, márnice je tam někde u Penny Marketu, tak se tam mrkni, jestli seženeš nějakej "
     "toluen, tak ti potom dám kontakt na jednoho chlápka. Zatim se měj, čau."),
     nullptr, "dealer6.wav", {},
     {hide("možnosttel1"), hide("možnosttel2"), show("x4"), set(&S::marniceznama, 1), show("márnice"),
      caption("p", N_("Teď už k márnici trefíš")), add(&S::nalada, 10)},
     kDealerHasNews, kAlways, {"možnosttel4"}},
    {"možnosttel2", N_("Tvoje mínus, moje obchody s tebou končí"), nullptr, "dealer7.wav", {},
     // He is not to be found in the Rock Club again in this run of the game.
     {hide("možnosttel1"), hide("možnosttel2"), show("x4"), hide("sehnatdealera"), setText(&S::cislodealera, ""),
      add(&S::nalada, -25)},
     kDealerHasNews, kAlways, {"možnosttel3"}},
    {"možnosttel3", N_("Tak dobře, přijďte za mnou do klubu. Adresa je Na nádvoří 20. Brzy nashledanou."), nullptr,
     "bigdaddy2.wav", {},
     {hide("možnosttel3"), hide("možnosttel4"), show("x4"), set(&S::podnikznamy, 1), show("bigdaddyhopodnik"),
      set(&S::dohodabigdaddy, 1)},
     kBigDaddyCall, kAlways, {"možnosttel2"}},
    {"možnosttel4", N_("V pořádku. Nashle."), nullptr, "bigdaddy3.wav", {},
     {hide("možnosttel3"), hide("možnosttel4"), show("x4")},
     kBigDaddyCall, kAlways, {"možnosttel1"}},
};

}  // namespace

PhoneCall::PhoneCall(Context& g) : g_(g) {
  Window& w = g.home;
  panel_ = &w.add(Kind::Panel, "telefonování");
  panel_->geometry(1440, 1440, 7575, 4215).setBackColor(kPaleYellow).setBorder(true).setVisible(false);

  dealerFace_ = &w.add(Kind::Picture, "dealertel", panel_);
  dealerFace_->geometry(120, 120, 2415, 2175).setPicture("call_dealer").setVisible(false);
  bigDaddyFace_ = &w.add(Kind::Picture, "bigdaddytel", panel_);
  bigDaddyFace_->geometry(120, 120, 2415, 2175).setPicture("call_bigdaddy").setVisible(false);
  name_ = &w.add(Kind::Label, "popistel", panel_);
  name_->geometry(120, 2400, 2415, 615).setCaption(N_("Dealer")).font(24, true).setAlign(Align::Center);
  w.add(Kind::Label, "teltext", panel_)
      .geometry(2760, 480, 4575, 1455)
      .setCaption(Text::verbatim("Label10"))
      .font(9.75, true)
      .setForeColor(kDarkBlue);

  // The first replies of both callees share one place, the second ones another.
  int i = 0;
  for (const ReplyLabel& r : kReplyLabels) {
    replies_[i++] = &w.add(Kind::Label, r.name, panel_)
                         .geometry(2760, r.first ? 2040 : 3120, 4575, r.first ? 1020 : 960)
                         .setCaption(r.caption)
                         .font(kReplyAtStart, true)
                         .setVisible(false);
  }

  closeButton_ = &w.add(Kind::Button, "x4", panel_);
  closeButton_->geometry(7200, 60, 315, 315).setCaption(NC_("close button", "X")).font(9.75, true).setVisible(false);
  closeButton_->onClick = [this] { close(); };
  closeButton_->setAccessibleName(N_("Zavřít"));
  panel_->setCancelAction(closeButton_);

  dialogue_ = std::make_unique<Dialogue>(g, w, "teltext", kReplies, Hover{"telefonování", kReplyIdle, kReplyHovered});
  morgueItem_ = &w["márnice"];
  playerName_ = &w["named"];
}

PhoneCall::~PhoneCall() = default;

void PhoneCall::dealer() {
  panel_->setVisible(true);
  dealerFace_->setVisible(true);
  bigDaddyFace_->setVisible(false);
  name_->setCaption(N_("Dealer"));
  dialogue_->open();
  if (!morgueItem_->visible()) {
    dialogue_->say(kDealerNews);
  } else {
    dialogue_->say(kDealerNothingNew);
    closeButton_->setVisible(true);
  }
  g_.s.nalada -= 3;
  g_.sound("dealer8.wav");
}

void PhoneCall::bigDaddy() {
  dialogue_->say(kBigDaddyHello);
  g_.sound("bigdaddy1.wav");
  name_->setCaption(N_("Big Daddy"));
  bigDaddyFace_->setVisible(true);
  dealerFace_->setVisible(false);
  dialogue_->open();
  // The player introduces himself by the name his mirror shows.
  replies_[2]->setCaption(tr(N_("Dobrý den, jmenuju se {1} a měl bych zájem o obchod."), playerName_->caption()));
  panel_->setVisible(true);
}

void PhoneCall::close() {
  panel_->setVisible(false);
  g_.s.nalada -= 1;
}

}  // namespace fumac
