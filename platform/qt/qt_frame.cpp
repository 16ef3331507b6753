/*
 * Paints the titled frame: a new title, a font change or a palette change asks for a repaint, and
 * paintEvent draws the rectangle from halfway down the title, then fills a strip of window colour
 * under the title so the line stops at the title's ends.
 */
#include "platform/qt/qt_frame.h"

#include <QEvent>
#include <QPainter>

namespace fumac::qt {

void FrameWidget::setTitle(const QString& title) {
  if (title == title_) return;
  title_ = title;
  update();
}

void FrameWidget::changeEvent(QEvent* e) {
  if (e->type() == QEvent::FontChange || e->type() == QEvent::PaletteChange) update();
  QWidget::changeEvent(e);
}

void FrameWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QFontMetrics fm(font());
  // The line runs through the middle of the title; the title sits a little in.
  const int lineY = title_.isEmpty() ? 0 : fm.ascent() / 2 + 1;
  const int pad = std::max(2, fm.height() / 6);
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRect(0, lineY, width() - 1, height() - 1 - lineY));
  if (title_.isEmpty()) return;
  const int left = std::max(6, fm.averageCharWidth());
  // The strip is the title's width plus pad on each side, cut to the frame's width less left on
  // both sides; with left 6 in a 100-pixel frame, it is at most 88 wide.
  const QRect text(left, 0, std::min(fm.horizontalAdvance(title_) + 2 * pad, width() - 2 * left), fm.height());
  p.fillRect(text, palette().color(QPalette::Window));
  p.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, title_);
}

}  // namespace fumac::qt
