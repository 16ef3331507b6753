/*
 * Builds the intro window and binds its three ways into the game. The entry picture checks both
 * fields before starting, the "Presents" picture starts without a check, and the title picture
 * takes the secondTown shortcut. open() shows the window, focuses the name field and starts a 200
 * ms clock that keeps the time in the caption. openMain() runs startGame, shows the home window,
 * sets the clock's interval to 0 and hides the intro.
 */
#include "shell/intro_window.h"

#include "context/context.h"

namespace fumac {

namespace {

constexpr Msg kTitle = N_("Fumač");
constexpr Msg kFillIn = N_("Vyplňte údaje !!!!!! Jinak se nemůže pokračovat !!!");

// With the two-character limit set below, ages run from "0" to "99", and a leading zero is
// allowed.
bool digitOnly(char32_t c) { return c >= U'0' && c <= U'9'; }

}  // namespace

IntroWindow::IntroWindow(Context& g, std::function<void()> startGame, std::function<void()> secondTown)
    : g_(g), startGame_(std::move(startGame)), secondTown_(std::move(secondTown)) {
  Window& w = g.intro;
  w.setCaption(kTitle);
  w.setAccessibleName(tr(N_("Fumač")));  // not the title bar's clock
  w.geometry(2385, 1515, 6990, 6030);
  w.setPicture("icon");

  auto picture = [&](const char* name, const char* asset, int x, int y, int wd, int h) -> Control& {
    return w.add(Kind::Picture, name).geometry(x, y, wd, h).setPicture(asset);
  };
  picture("Image1", "intro_banner", 0, 0, 7020, 1125);
  picture("Image2", "intro_presents", 4800, 1200, 2115, 1065).setAccessibleName(N_("Presents")).setPointerOnly(true).onClick =
      [this] { enterUnchecked(); };
  picture("pictbox", "intro_title", 240, 2160, 5925, 1005).setAccessibleName(N_("Fumač")).setPointerOnly(true).onClick =
      [this] { secondTown_(); };
  picture("Image4", "intro_arrow_name", 2040, 3360, 4665, 765);
  w.add(Kind::Label, "Label1").geometry(120, 4200, 615, 255).setCaption(N_("Jméno :"));
  name_ = &w.add(Kind::TextField, "Text1").geometry(840, 4200, 2655, 285).setMaxLength(32).setBorder(true);
  picture("Image6", "intro_enter", 3720, 4200, 3060, 525)
      .setTooltip(N_("Do hry se dá vstoupit jen jestli jste vyplnil údaje."))
      .setAccessibleName(N_("Vstup do hry"))
      .onClick = [this] { enter(); };
  w.add(Kind::Label, "Label2").geometry(120, 4560, 615, 255).setCaption(N_("Věk :"));
  age_ = &w.add(Kind::TextField, "Text2").geometry(840, 4560, 2655, 285).setMaxLength(2).setBorder(true);
  age_->setTooltip(N_("Mazat jde jen \"DELETE\" !!!"));
  age_->keyFilter = digitOnly;
  picture("Image5", "intro_arrow_age", 2160, 4920, 4575, 705);
  name_->setLabelledBy(&w["Label1"]);
  age_->setLabelledBy(&w["Label2"]);
  // Enter in either field is a click on the entry picture.
  for (const char* field : {"Text1", "Text2"}) w[field].setDefaultAction(&w["Image6"]);

  clock_ = &w.timer("Timer1");
  clock_->onTick = [this] {
    // Rewrites the whole caption each tick, with the text from timeText in place of {1}.
    g_.intro.setCaption(tr(N_("Fumač                    Čas : {1}"), g_.pf.timeText()));
  };
  // Closing the intro ends the program at once; no launch-log record is written from here.
  w.onCloseBox = [this] { g_.pf.endProgram(); };
}

void IntroWindow::open() {
  g_.intro.setVisible(true);
  name_->takeFocus(false);  // the player types the name first
  clock_->setInterval(200);
}

void IntroWindow::enter() {
  const std::string& name = name_->caption();
  const std::string& age = age_->caption();
  // Only emptiness is tested, so a name of spaces passes; a filled name with an empty age shows
  // kFillIn and stays here.
  if (!name.empty() && !age.empty()) {
    // Stored before openMain, whose start-up zeroes the saved numbers but keeps jmeno and vek.
    g_.s.vek.setText(age);
    g_.s.jmeno.setText(name);
    openMain();
  } else {
    g_.box(kFillIn);
  }
}

void IntroWindow::enterUnchecked() { openMain(); }

void IntroWindow::openMain() {
  startGame_();
  g_.home.setVisible(true);
  clock_->setInterval(0);
  g_.intro.setVisible(false);
}

}  // namespace fumac
