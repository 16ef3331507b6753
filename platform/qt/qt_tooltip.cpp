#include "platform/qt/qt_tooltip.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>
#include <QWidget>
#include <algorithm>

namespace fumac::qt {

namespace {

// About this many letters to a line, as a book has.
constexpr int kLetters = 48;
// What the tip keeps between itself and the screen's edges.
constexpr int kMargin = 4;

QWidget* shownTip() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible()) return w;
  return nullptr;
}

}  // namespace

QStringList tipLines(const QString& text, const QFont& font, int maxWidth) {
  QStringList lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int count = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++count) {
      line.setLineWidth(maxWidth);
      lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    if (count == 0) lines << QString();
  }
  return lines;
}

void showTip(const QPoint& at, const QString& text, QWidget* owner) {
  if (text.isEmpty()) {
    QToolTip::hideText();
    return;
  }
  const QScreen* screen = QGuiApplication::screenAt(at);
  if (!screen) screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  const QRect room = screen ? screen->availableGeometry().adjusted(kMargin, kMargin, -kMargin, -kMargin) : QRect();
  const QFont font = QToolTip::font();
  const QFontMetrics fm(font);
  int width = fm.averageCharWidth() * kLetters;
  if (!room.isEmpty()) width = std::min(width, room.width() - 2 * fm.averageCharWidth());
  // Plain text, whatever it holds, in the lines measured here.
  const QString shown = Qt::convertFromPlainText(tipLines(text, font, std::max(width, 1)).join(QLatin1Char('\n')),
                                                 Qt::WhiteSpacePre);
  QToolTip::showText(at, shown, owner);
  QWidget* tip = shownTip();
  if (!tip || room.isEmpty()) return;
  // Qt keeps a tip on the screen; it is kept clear of panels and docks too.
  QRect r = tip->geometry();
  r.moveLeft(std::clamp(r.left(), room.left(), std::max(room.left(), room.right() - r.width() + 1)));
  r.moveTop(std::clamp(r.top(), room.top(), std::max(room.top(), room.bottom() - r.height() + 1)));
  if (r != tip->geometry()) tip->move(r.topLeft());
}

}  // namespace fumac::qt
