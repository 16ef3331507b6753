#include "characters/phone.h"

#include <string>

#include "characters/phone_call.h"
#include "context/context.h"

namespace fumac {

namespace {

// The phone's controls lie on its picture: the call and end keys in the top
// strip, the dial field and the memory rows on the display.
const Rgb kDisplay{196, 228, 180};
const Rgb kDisplayInk{24, 48, 24};
const Rgb kCallKey{40, 120, 56};  // dark enough for its white letters to read (4.5:1)
const Rgb kEndKey{204, 72, 82};
const Rgb kKeyInk{255, 255, 255};

constexpr int kRows = 7;
constexpr int kRowTop = 1740, kRowStep = 375, kRowHeight = 315;

constexpr Msg kNoSignal = N_("Není zde signál, telefon můžeš používat pouze, jsi-li doma");
constexpr Msg kBroken =
    N_("Bohužel nevíš jak se to stalo, ale někde si asi nečím 'ťuknul' o telefon a ten se ti rozbil, "
    "nemůžeš ho tedy pužívat");
constexpr Msg kMemoryTip =
    N_("Zadej číslo, potom si ho dvojklikem hodíš do hlavního okna a dáš \"zavolej\"");

Control& displayField(Window& w, const std::string& name, Control* panel, int x, int y, int width,
                      const Text& text) {
  return w.add(Kind::TextField, name, panel)
      .geometry(x, y, width, kRowHeight)
      .setCaption(text)
      .font(8.25, true)
      .setBackColor(kDisplay)
      .setForeColor(kDisplayInk);
}

}  // namespace

Phone::Phone(Context& g) : g_(g) {
  Window& w = g.home;
  // The phone is its picture, holding the controls.
  panel_ = &w.add(Kind::Picture, "mobil");
  panel_->geometry(3480, 600, 3420, 5040).setPicture("phone").setVisible(false);

  Control& call = w.add(Kind::Button, "zavolej", panel_);
  call.geometry(240, 240, 1335, 420).setCaption(N_("Zavolej")).font(9.75, true).setBackColor(kCallKey).setForeColor(kKeyInk);
  call.onClick = [this] { dial(); };
  session_ = std::make_unique<Panel>(g, *panel_, std::vector<const char*>{"kampůjdeš", "doma", "ty", "hra"}, 1);
  Control& x = session_->closeBox("x3");
  x.geometry(2760, 240, 420, 420).font(9.75, true).setBackColor(kEndKey).setForeColor(kKeyInk);
  x.onClick = [this] { close(); };

  number_ = &displayField(w, "číslo", panel_, 360, 1020, 2700, N_("zadej tel. číslo")).setBorder(true);
  number_->setAccessibleName(tr(N_("Volané číslo")));
  number_->setDefaultAction(&call);  // Enter dials
  w.add(Kind::Label, "Label9", panel_)
      .geometry(360, 1440, 1200, 240)
      .setCaption(N_("paměť"))
      .font(8.25, true)
      .setForeColor(kDisplayInk);
  for (int n = 1; n <= kRows; ++n) {
    const int y = kRowTop + (n - 1) * kRowStep;
    displayField(w, "Text" + std::to_string(n), panel_, 360, y, 1215, N_("jméno"))
        .setAccessibleName(tr(N_("Jméno {1}"), n));
    Control& memory = displayField(w, "číslo" + std::to_string(n), panel_, 1650, y, 1410, N_("číslo"));
    memory.setAccessibleName(tr(N_("Číslo {1}"), n));
    memory.setTooltip(kMemoryTip);
    memory.onDblClick = [this, &memory] { number_->setCaption(memory.caption()); };
  }

  call_ = std::make_unique<PhoneCall>(g);

  w["použijtelefon"].onClick = [this] { use(); };
}

Phone::~Phone() = default;

void Phone::use() {
  GameState& s = g_.s;
  if (s.dohodabigdaddy == 0) {
    s.nalada -= 2;
    if (g_.home.atBase()) session_->show();
  }
  if (!g_.home.atBase()) g_.box(kNoSignal);
  if (s.dohodabigdaddy == 1) {
    g_.box(kBroken);
    s.telefon = 2;
  }
}

void Phone::dial() {
  // Exactly the text as typed: a blank or a leading zero reaches nobody, nor
  // does anything once the number has been cleared.
  const std::string& typed = number_->caption();
  const std::string& dealer = g_.s.cislodealera.text();
  const std::string& bigDaddy = g_.s.cislobigdaddyho.text();
  const bool toDealer = !dealer.empty() && typed == dealer;
  const bool toBigDaddy = !bigDaddy.empty() && typed == bigDaddy;
  if (!toDealer && !toBigDaddy) {
    g_.home.setMessage(N_("Takové číslo neexistuje"));
    return;
  }
  if (toDealer) call_->dealer();
  if (toBigDaddy) call_->bigDaddy();
}

void Phone::close() {
  // A call still on goes on until its own "X".
  session_->hide();
}

}  // namespace fumac
