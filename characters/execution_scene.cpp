/*
 * Builds the basement scene on the home window: a hidden panel with two stacked pictures, four
 * spoken lines and four buttons, of which only Vyčkávej and Zasáhni start shown. show opens it.
 * Each of those two buttons hides both and shows its own Pokračuj, placed where the other one is,
 * so only one path is taken. Waiting hides the lines and swaps the pictures; its Pokračuj closes
 * the scene, hides poprve and calls BigDaddy::firstOffer. Stepping in leaves only Big Daddy's
 * reply; its Pokračuj sends the player home and clears both phone numbers.
 */
#include "characters/execution_scene.h"

#include "characters/big_daddy.h"
#include "context/context.h"

namespace fumac {

namespace {

// Each speaker's lines share one ink, set per row in kLines.
const Rgb kBigDaddyInk{255, 255, 128};
const Rgb kWaiterInk{128, 255, 128};

constexpr Msg kIntoTheBasement =
    N_("Hledal si Big Daddyho a ani sis nevšimnul, že si zašel do suterénu. Spatřil jsi tuhle scénu:");
constexpr Msg kGetLost =
    N_("Big Daddy: Nech mě bejt! Kdo vůbec jsi? Kliď se odtud a ať už tě tady nikdy nevidim !");
constexpr Msg kThrownOut = N_("Vyrazili tě z Big Daddyho podniku a zlámali ti obě nohy. Nemůžeš chodit");

// y and h place each label and size sets its font; daddydialog1's height of 720 runs from 3840 to
// 4560, over the waiter's line at 4200 and up to daddydialog2's top.
struct Line {
  const char* name;
  Msg text;
  int y, h;
  double size;
  Rgb ink;
};
// Big Daddy's first line may grow to two lines once the waiter's answer is gone.
const Line kLines[] = {
    {"daddydialog1", N_("Big Daddy: Byl jsi dobrej číšník, ale ty prachy si mi krást nemusel"), 3840, 720, 12,
     kBigDaddyInk},
    {"číšníkdialog1", N_("Číšník: Ale já jsem ty prachy opravdu neukrad, věř mi!"), 4200, 360, 12, kWaiterInk},
    {"daddydialog2", N_("Big Daddy: Je mi líto"), 4560, 360, 12, kBigDaddyInk},
    {"číšníkdialog2", N_("Číšník: Néé"), 4920, 360, 12, kWaiterInk},
};

struct SceneButton {
  const char* name;
  Msg caption;
  int y;
  bool shown;
};
// Both Pokračuj buttons sit at y 1320 and start hidden; each path shows only its own.
const SceneButton kButtons[] = {
    {"možnostdaddy1", N_("Vyčkávej"), 960, true},
    {"možnostdaddy2", N_("Zasáhni"), 1680, true},
    {"možnostdaddy3", N_("Pokračuj..."), 1320, false},
    {"možnostdaddy4", N_("Pokračuj..."), 1320, false},
};

}  // namespace

ExecutionScene::ExecutionScene(Context& g, BigDaddy& bigDaddy, std::function<void()> thrownOut)
    : g_(g), bigDaddy_(bigDaddy), thrownOut_(std::move(thrownOut)) {
  Window& w = g.home;
  panel_ = &w.add(Kind::Panel, "poprava");
  panel_->geometry(360, 720, 9735, 5655).setBackColor(kGrey).setVisible(false);
  before_ = &w.add(Kind::Picture, "poprava1", panel_);
  before_->geometry(240, 120, 7050, 3450).setPicture("execution_before");
  after_ = &w.add(Kind::Picture, "poprava2", panel_);
  after_->geometry(240, 120, 7050, 3450).setPicture("execution_after").setVisible(false);

  // The arrays hold one slot for each row of kLines and kButtons, four each; another row would
  // need them enlarged, and the fields below take the rows by index in table order.
  Control* lines[4];
  int i = 0;
  for (const Line& l : kLines) {
    lines[i++] = &w.add(Kind::Label, l.name, panel_)
                      .geometry(240, l.y, 9255, l.h)
                      .setCaption(l.text)
                      .font(l.size, true)
                      .setForeColor(l.ink);
  }
  daddy1_ = lines[0];
  waiter1_ = lines[1];
  daddy2_ = lines[2];
  waiter2_ = lines[3];

  Control* buttons[4];
  i = 0;
  for (const SceneButton& b : kButtons) {
    buttons[i++] = &w.add(Kind::Button, b.name, panel_)
                        .geometry(7560, b.y, 1815, 495)
                        .setCaption(b.caption)
                        .font(9.75, true)
                        .setVisible(b.shown);
  }
  waitButton_ = buttons[0];
  interveneButton_ = buttons[1];
  onAfterIntervening_ = buttons[2];
  onAfterWaiting_ = buttons[3];
  waitButton_->onClick = [this] { wait(); };
  interveneButton_->onClick = [this] { intervene(); };
  onAfterIntervening_->onClick = [this] { afterIntervening(); };
  onAfterWaiting_->onClick = [this] { afterWaiting(); };

  // poprve is the control BigDaddy::greet checks to decide whether to run this scene.
  firstMeeting_ = &w["poprve"];
  goMenu_ = &w["kampůjdeš"];
}

void ExecutionScene::show() {
  g_.box(kIntoTheBasement);
  panel_->setVisible(true);
  before_->setVisible(true);
  waitButton_->setVisible(true);
  interveneButton_->setVisible(true);
  g_.sound("bigdaddypoprava.wav");
}

void ExecutionScene::wait() {
  g_.sound("shoot.wav");
  for (Control* c : {daddy1_, waiter1_, daddy2_, waiter2_}) c->setVisible(false);
  before_->setVisible(false);
  after_->setVisible(true);
  waitButton_->setVisible(false);
  interveneButton_->setVisible(false);
  onAfterWaiting_->setVisible(true);
}

void ExecutionScene::intervene() {
  // Only daddy1 stays, now with his reply; the lines below it are hidden, so a longer caption can
  // use the label's full 720 height.
  daddy1_->setCaption(kGetLost);
  for (Control* c : {daddy2_, waiter1_, waiter2_}) c->setVisible(false);
  waitButton_->setVisible(false);
  interveneButton_->setVisible(false);
  onAfterIntervening_->setVisible(true);
}

void ExecutionScene::afterWaiting() {
  panel_->setVisible(false);
  // Hiding poprve keeps later greets from showing the scene again; only the waiting path hides it.
  firstMeeting_->setVisible(false);
  onAfterWaiting_->setVisible(false);
  bigDaddy_.firstOffer();
}

void ExecutionScene::afterIntervening() {
  GameState& s = g_.s;
  g_.box(kThrownOut);
  panel_->setVisible(false);
  // Home with broken legs, and nowhere to go for the rest of the run.
  thrownOut_();
  goMenu_->setVisible(false);
  // Phone::dial never matches an emptied number, so neither contact can be called afterwards.
  s.cislobigdaddyho.setText("");
  s.cislodealera.setText("");
  s.sekundy += 50;
  s.nalada = 0;
  // Big Daddy's panel was opened on the way in: close it properly, so the
  // menus come back, his tick stops and his markup leaves the prices.
  bigDaddy_.close();
}

}  // namespace fumac
