/*
 * Asks platform/mnemonics for the index of the letter to mark in each caption, then rebuilds each
 * caption code point by code point, with '&' put before that index and every literal '&' doubled.
 */
#include "platform/qt/qt_mnemonics.h"

#include <vector>

#include "platform/mnemonics.h"

namespace fumac::qt {

QStringList withMnemonics(const QStringList& captions, const std::vector<bool>& shown) {
  std::vector<std::string> texts;
  for (const QString& c : captions) texts.push_back(c.toStdString());
  const std::vector<int> marks = mnemonicIndexes(texts, shown);
  QStringList out;
  for (qsizetype n = 0; n < captions.size(); ++n) {
    const std::u32string chars = captions[n].toStdU32String();
    QString shown;
    for (std::size_t i = 0; i < chars.size(); ++i) {
      // A mark that matches no position leaves the caption unmarked.
      if (static_cast<int>(i) == marks[static_cast<std::size_t>(n)]) shown += QLatin1Char('&');
      shown += QString::fromStdU32String(std::u32string(1, chars[i]));
      if (chars[i] == U'&') shown += QLatin1Char('&');
    }
    out << shown;
  }
  return out;
}

}  // namespace fumac::qt
