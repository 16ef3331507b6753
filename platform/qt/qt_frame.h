// A titled frame: a thin rectangle in the frame's text colour with its title
// set into the top line, the way the game's status bar frames look. The
// controls inside sit below the title, within the rectangle.
#pragma once

#include <QWidget>

namespace fumac::qt {

class FrameWidget : public QWidget {
 public:
  explicit FrameWidget(QWidget* parent) : QWidget(parent) {}
  void setTitle(const QString& title);
  const QString& title() const { return title_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  QString title_;
};

}  // namespace fumac::qt
