// Tooltips shown whole: the game's text wrapped into lines of a comfortable
// reading width, shown as plain text, and the tip kept inside the screen.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

class QFont;
class QWidget;

namespace fumac::qt {

// The lines of a tip, none wider than maxWidth pixels in `font`; a word too
// long for a line is broken inside.
QStringList tipLines(const QString& text, const QFont& font, int maxWidth);

// Shows `text` as the tooltip of `owner` near the global point `at` (where
// the pointer is); an empty text hides the tooltip.
void showTip(const QPoint& at, const QString& text, QWidget* owner);

}  // namespace fumac::qt
