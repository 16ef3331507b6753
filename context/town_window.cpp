#include "context/town_window.h"

#include "state/game_state.h"

#include <stdexcept>

namespace fumac {

namespace {

// A titled frame of the status bar holding one big label.
Control& statusFrame(Window& w, const char* frame, const char* title, int x, int width, const char* label,
                     int labelX, const char* text, Rgb colour, const std::string& spoken) {
  Control& f = w.add(Kind::Frame, frame).geometry(x, 6600, width, 975).setCaption(title);
  f.font(12, true).setForeColor(kLightGrey).setBackColor(kBlack);
  return w.add(Kind::Label, label, &f)
      .geometry(labelX, 360, width - labelX - 120, 375)
      .setCaption(text)
      .font(13.5, true)
      .setForeColor(colour)
      .setBackColor(kBlack)
      .setAccessibleName(spoken);
}

}  // namespace

std::string withPrice(const std::string& name, int price) { return name + " (" + std::to_string(price) + "Kč)"; }

std::string priced(const std::string& text, int price) {
  std::string out = text;
  if (const auto at = out.find("{}"); at != std::string::npos) out.replace(at, 2, std::to_string(price));
  return out;
}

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
  money_ = &statusFrame(*this, "Frame2", "Peníze", 4680, 2295, "prašule", 840, "300", kRed, "Peníze: {} Kč");
  place_ = &statusFrame(*this, "Frame1", "Místo", 7080, 2415, "p2", 480, bar.place, kGreen, "Místo: {}");
}

void TownWindow::setBase(const char* basePicture, const char* baseMenu) {
  basePicture_ = &resolve(basePicture);
  baseMenu_ = &resolve(baseMenu);
  whereTo_ = &resolve("kampůjdeš");
  smokeItem_ = &resolve("dejsicigáro");
}

void TownWindow::setMessage(const std::string& text) { message_->setCaption(text); }

const std::string& TownWindow::message() const { return message_->caption(); }

void TownWindow::setPlace(const std::string& text) { place_->setCaption(text); }

void TownWindow::showMoney(const GameState& s) { money_->setCaption(s.penize.text()); }

bool TownWindow::atBase() const { return basePicture_->visible(); }

void TownWindow::showPlace(const std::string& picture, const std::string& menu) {
  (*this)[picture].setVisible(true);
  basePicture_->setVisible(false);
  (*this)[menu].setVisible(true);
  baseMenu_->setVisible(false);
}

void TownWindow::hideWhereTo() { whereTo_->setVisible(false); }

void TownWindow::showBase(const std::string& picture, const std::string& menu) {
  basePicture_->setVisible(true);
  (*this)[menu].setVisible(false);
  (*this)[picture].setVisible(false);
  whereTo_->setVisible(true);
  baseMenu_->setVisible(true);
}

}  // namespace fumac
