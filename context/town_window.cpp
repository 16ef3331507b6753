/*
 * Builds and drives a town window on top of Window: buildMenuBar and buildStatusBar create its
 * controls, then setBase looks up the base picture, the base menu, "kampůjdeš" and "dejsicigáro"
 * and keeps pointers to them. The other methods only change captions or visibility through those
 * stored pointers, so each needs its builder or setBase to have run first.
 */
#include "context/town_window.h"

#include "state/game_state.h"

#include <stdexcept>

namespace fumac {

namespace {

// A titled frame of the status bar holding one big label.
Control& statusFrame(Window& w, const char* frame, Msg title, int x, int width, const char* label, int labelX,
                     const Text& text, Rgb colour, Msg spoken) {
  Control& f = w.add(Kind::Frame, frame).geometry(x, 6600, width, 975).setCaption(title);
  f.font(12, true).setForeColor(kLightGrey).setBackColor(kBlack);
  // The label is inset by labelX on the left and 120 twips on the right, so the money label is
  // 2295 − 840 − 120 = 1335 wide; every frame sits at y 6600, 975 high.
  return w.add(Kind::Label, label, &f)
      .geometry(labelX, 360, width - labelX - 120, 375)
      .setCaption(text)
      .font(13.5, true)
      .setForeColor(colour)
      .setBackColor(kBlack)
      .setAccessibleName(spoken);
}

}  // namespace

// parents[k] holds the last item made at level k, and each row goes under parents[level − 1], so
// levels 0, 1, 2 nest each under the one before; a first row at level 1, or a level of 4 or more,
// throws.
void TownWindow::buildMenuBar(std::span<const MenuRow> rows) {
  constexpr int kDeepest = 4;
  Control* parents[kDeepest] = {};
  for (const MenuRow& row : rows) {
    if (row.level < 0 || row.level >= kDeepest || (row.level > 0 && !parents[row.level - 1]))
      throw std::logic_error(std::string("menu row out of place: ") + row.name);
    Control& item = menu(row.name, row.caption, row.level ? parents[row.level - 1] : nullptr);
    item.setVisible(row.visible).setChecked(row.checked);
    parents[row.level] = &item;
  }
}

void TownWindow::buildStatusBar(const StatusBar& bar) {
  message_ = &add(Kind::Label, "p")
                  .geometry(bar.messageX, bar.messageY, bar.messageW, bar.messageH)
                  .setCaption(bar.message)
                  .font(9.75, true)
                  .setForeColor(kLightGrey)
                  .setBackColor(kBlack)
                  .setAnnounced(true);  // what the game says here, a screen reader says too
  // Spoken with the frame's title ("{}" is the label's text).
  money_ = &statusFrame(*this, "Frame2", N_("Peníze"), 4680, 2295, "prašule", 840, Text::verbatim("300"), kRed,
                        N_("Peníze: {} Kč"));
  place_ = &statusFrame(*this, "Frame1", N_("Místo"), 7080, 2415, "p2", 480, bar.place, kGreen, N_("Místo: {}"));
}

void TownWindow::setBase(const char* basePicture, const char* baseMenu) {
  // Resolving here makes a wrong name stop a debug build while the window is set up rather than
  // during play.
  basePicture_ = &resolve(basePicture);
  baseMenu_ = &resolve(baseMenu);
  whereTo_ = &resolve("kampůjdeš");
  smokeItem_ = &resolve("dejsicigáro");
}

void TownWindow::setMessage(const Text& text) { message_->setCaption(text); }

const std::string& TownWindow::message() const { return message_->caption(); }

void TownWindow::setPlace(const Text& text) { place_->setCaption(text); }

void TownWindow::showMoney(const GameState& s) { money_->setCaption(s.penize.text()); }

// Reads the picture's own flag, not shownOnScreen, so the answer holds even while the window is
// hidden.
bool TownWindow::atBase() const { return basePicture_->visible(); }

void TownWindow::showPlace(const std::string& picture, const std::string& menu) {
  (*this)[picture].setVisible(true);
  basePicture_->setVisible(false);
  (*this)[menu].setVisible(true);
  baseMenu_->setVisible(false);
}

void TownWindow::hideWhereTo() { whereTo_->setVisible(false); }

// Undoes showPlace and also shows whereTo_ again, which hideWhereTo may have hidden.
void TownWindow::showBase(const std::string& picture, const std::string& menu) {
  basePicture_->setVisible(true);
  (*this)[menu].setVisible(false);
  (*this)[picture].setVisible(false);
  whereTo_->setVisible(true);
  baseMenu_->setVisible(true);
}

}  // namespace fumac
