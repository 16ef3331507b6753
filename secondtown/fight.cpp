/*
 * Runs the timed knife fight at the house's door. The constructor adds a heading, a read-only
 * countdown field and a red label per kBodyLabels row over the guard's picture, and wires hover,
 * click and the "akcetimer" tick. start() shows them and hides the door's buttons. Each click
 * looks up the row for the current phase and label with blowFor; its outcome ends the program,
 * moves to the row's next phase with new seconds, or shows the enter button. The phase lives in
 * fazeboje and the seconds left in casnaakci.
 */
#include "secondtown/fight.h"

#include "context/context.h"
#include "secondtown/fight_blows.h"

namespace fumac {

namespace {


constexpr Msg kFirstMove = N_("Cikán zatím neví že se chceš rvát a tak máš právo první akce");
constexpr Msg kTooSlow = N_("Bohužel jsi nestačil zareagovat, cikán se vzchopil a zabil tě");

}  // namespace

namespace {

// The body's parts: a red that white letters read on (4.5:1), and that reads
// on white when the part is pointed at.
constexpr Rgb kBodyRed{200, 0, 0};

}  // namespace

// heading_ and field_ are created here, but the timer, the hand picture and the words label are
// looked up by name, so "akcetimer", "rukaobrazek1" and "textcigi" must already exist in the
// window.
Fight::Fight(Context& g, Control& panel, Control& guardPicture, std::vector<Control*> doorButtons,
             Control& enterButton)
    : g_(g),
      doorButtons_(std::move(doorButtons)),
      enterButton_(enterButton),
      heading_(g.second.add(Kind::Label, "Label2", &panel)),
      field_(g.second.add(Kind::TextField, "časnaakciokno", &panel)),
      timer_(g.second["akcetimer"]),
      hand_(g.second["rukaobrazek1"]),
      words_(g.second["textcigi"]) {
  Window& w = g.second;
  heading_.geometry(8640, 840, 1455, 255)
      .setCaption(N_("Čas na akci"))
      .font(9.75, true)
      .setAlign(Align::Center)
      .setForeColor(kLightGrey)
      .setBackColor(kBlack)
      .setVisible(false);
  field_.setLabelledBy(&heading_);
  field_.geometry(8760, 1200, 1095, 375)
      .setCaption("0")
      .font(12, true)
      .setAlign(Align::Center)
      .setReadOnly(true)
      .setBorder(true)
      .setVisible(false);
  field_.setLabelledBy(&heading_);  // "Čas na akci" to a screen reader
  for (const BodyLabel& b : kBodyLabels) {
    Control& c = w.add(Kind::Label, b.name, &guardPicture);
    c.geometry(b.x, b.y, 1215, 255)
        .setCaption(b.caption)
        .font(11.25, true)
        .setCondensed(true)
        .setAlign(Align::Center)
        .setForeColor(kWhite)
        .setBackColor(kBodyRed)
        .setVisible(false);
    labels_.push_back({b.name, &c});
  }
  for (const Label& l : labels_) {
    // Wired only once labels_ is complete, and each handler captures its Label by value, so none
    // holds a pointer into the vector.
    l.control->onMouseMove = [this, l] { hover(l); };
    l.control->onClick = [this, l] { strike(l); };
  }
  // hover() never undoes its own highlight; moving onto the bare picture between labels restores
  // every label's colours at once.
  guardPicture.onMouseMove = [this] { resetLabels(); };
  timer_.onTick = [this] { countdown(); };
}

int Fight::phase() const { return static_cast<int>(g_.s.fazeboje.num()); }

void Fight::start() {
  g_.box(kFirstMove);
  heading_.setVisible(true);
  field_.setVisible(true);
  g_.s.casnaakci = kFirstSeconds;
  timer_.setInterval(1000);
  for (const Label& l : labels_) l.control->setVisible(true);
  for (Control* b : doorButtons_) b->setVisible(false);
}

void Fight::hover(const Label& l) {
  l.control->setBackColor(kWhite).setForeColor(kBodyRed);
  if (const Blow* b = blowFor(phase(), l.name)) words_.setCaption(b->hover);
}

void Fight::resetLabels() {
  for (const Label& l : labels_) l.control->setBackColor(kBodyRed).setForeColor(kWhite);
}

void Fight::strike(const Label& l) {
  // Decided by the phase at the moment of the click.
  const Blow* b = blowFor(phase(), l.name);
  if (!b) return;
  // The countdown stands still while the player reads what the blow did.
  stopCountdown();
  g_.box(b->message);
  switch (b->outcome) {
    case Outcome::Death:
      g_.pf.endProgram();
    case Outcome::Next:
      g_.s.casnaakci = b->seconds;
      restartCountdown();
      for (const Label& other : labels_) {
        // Looks ahead with b->next because fazeboje still holds the old phase. A label with no row
        // there is hidden and never shown again; going 0 → 1 on "pravaruka" leaves only "hlava",
        // "trup" and "levaruka".
        if (!blowFor(b->next, other.name)) other.control->setVisible(false);
      }
      if (b->knifeGone) hand_.setVisible(true);
      g_.s.fazeboje = b->next;
      break;
    case Outcome::Win:
      for (const Label& other : labels_) other.control->setVisible(false);
      enterButton_.setVisible(true);
      break;
  }
}

void Fight::countdown() {
  GameState& s = g_.s;
  // Example from 30 seconds: the first tick shows 30, decrements, then shows 29; the 30th tick
  // reaches 0 and ends the program.
  field_.setCaption(s.casnaakci.text());
  s.casnaakci -= 1;
  if (s.casnaakci < 1) {
    stopCountdown();
    g_.box(kTooSlow);
    g_.pf.endProgram();
  }
  field_.setCaption(s.casnaakci.text());
}

void Fight::stopCountdown() { timer_.setInterval(0); }

void Fight::restartCountdown() {
  // A full second to the first tick, however late in a second the blow came.
  timer_.setInterval(0);
  timer_.setInterval(1000);
}

}  // namespace fumac
