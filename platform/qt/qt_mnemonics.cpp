#include "platform/qt/qt_mnemonics.h"

#include <QSet>

namespace fumac::qt {

namespace {

// Letters a keyboard of any layout types with Alt: plain ASCII ones.
bool markable(QChar ch) { return ch.unicode() < 0x80 && ch.isLetterOrNumber(); }

int pick(const QString& caption, const QSet<QChar>& used) {
  auto free = [&](int i) { return markable(caption[i]) && !used.contains(caption[i].toLower()); };
  for (int i = 0; i < caption.size(); ++i) {
    const bool wordStart = i == 0 || !caption[i - 1].isLetterOrNumber();
    if (wordStart && free(i)) return i;
  }
  // "Pozice2" after "Pozice1": the digit tells them apart best.
  for (int i = 0; i < caption.size(); ++i)
    if (caption[i].isDigit() && free(i)) return i;
  for (int i = 0; i < caption.size(); ++i)
    if (free(i)) return i;
  return -1;
}

}  // namespace

QStringList withMnemonics(const QStringList& captions) {
  QSet<QChar> used;
  QStringList out;
  for (const QString& caption : captions) {
    const int at = pick(caption, used);
    QString shown;
    for (int i = 0; i < caption.size(); ++i) {
      if (i == at) shown += QLatin1Char('&');
      shown += caption[i];
      if (caption[i] == QLatin1Char('&')) shown += QLatin1Char('&');
    }
    if (at >= 0) used.insert(caption[at].toLower());
    out << shown;
  }
  return out;
}

}  // namespace fumac::qt
