/*
 * Builds the status bar that both town windows share and wraps the controls that switch the scene
 * between the player's base and a place. buildStatusBar adds the controls p, prašule and p2 by
 * name. The constructor looks these up, along with the base picture and menus, and keeps pointers
 * to them, so buildStatusBar has to run on a window before a TownWindow is made for it. The scene
 * switches only toggle visibility, and atBase reads the base picture's visibility as the player's
 * location.
 */
#include "shell/town_window.h"

#include "platform/control.h"
#include "state/game_state.h"

namespace fumac {

namespace {


// A titled frame of the status bar holding one big label.
void statusFrame(Window& w, const char* frame, const char* title, int x, int width, const char* label,
                 int labelX, const char* text, Rgb colour, const std::string& spoken) {
  // Each frame sits at y 6600 with height 975, so the frames line up in one row.
  Control& f = w.add(Kind::Frame, frame).geometry(x, 6600, width, 975).setCaption(title);
  f.font(12, true).setForeColor(kLightGrey).setBackColor(kBlack);
  // The label fills the frame less its left offset and 120 at the right: for Peníze that is 2295 −
  // 840 − 120 = 1335.
  w.add(Kind::Label, label, &f)
      .geometry(labelX, 360, width - labelX - 120, 375)
      .setCaption(text)
      .font(13.5, true)
      .setForeColor(colour)
      .setBackColor(kBlack)
      .setAccessibleName(spoken);
}

}  // namespace

void TownWindow::buildStatusBar(Window& w, const StatusBar& bar) {
  w.add(Kind::Label, "p")
      .geometry(bar.messageX, bar.messageY, bar.messageW, bar.messageH)
      .setCaption(bar.message)
      .font(9.75, true)
      .setForeColor(kLightGrey)
      .setBackColor(kBlack);
  // Spoken with the frame's title ("{}" is the label's text).
  statusFrame(w, "Frame2", "Peníze", 4680, 2295, "prašule", 840, "300", kRed, "Peníze: {} Kč");
  statusFrame(w, "Frame1", "Místo", 7080, 2415, "p2", 480, bar.place, kGreen, "Místo: {}");
}

TownWindow::TownWindow(Window& w, const char* basePicture, const char* baseMenu)
    : w_(w),
      message_(&w["p"]),
      money_(&w["prašule"]),
      place_(&w["p2"]),
      basePicture_(&w[basePicture]),
      baseMenu_(&w[baseMenu]),
      whereTo_(&w["kampůjdeš"]),
      smokeItem_(&w["dejsicigáro"]) {}

void TownWindow::setMessage(const std::string& text) { message_->setCaption(text); }

const std::string& TownWindow::message() const { return message_->caption(); }

void TownWindow::setPlace(const std::string& text) { place_->setCaption(text); }

void TownWindow::showMoney(const GameState& s) { money_->setCaption(s.penize.text()); }

// Where the player is comes only from this picture's visibility, so showPlace and showBase must
// keep it in step.
bool TownWindow::atBase() const { return basePicture_->visible(); }

void TownWindow::showPlace(const std::string& picture, const std::string& menu) {
  // Shows the place before hiding the base; the Kam půjdeš? menu is left as it is.
  w_[picture].setVisible(true);
  basePicture_->setVisible(false);
  w_[menu].setVisible(true);
  baseMenu_->setVisible(false);
}

void TownWindow::hideWhereTo() { whereTo_->setVisible(false); }

void TownWindow::showBase(const std::string& picture, const std::string& menu) {
  // Undoes showPlace and also shows Kam půjdeš? again, which hideWhereTo may have hidden.
  basePicture_->setVisible(true);
  w_[menu].setVisible(false);
  w_[picture].setVisible(false);
  whereTo_->setVisible(true);
  baseMenu_->setVisible(true);
}

}  // namespace fumac
