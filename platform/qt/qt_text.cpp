#include "platform/qt/qt_text.h"

#include <cmath>

namespace fumac::qt {

int px(int twips) { return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel))); }

int twips(double pixels) { return static_cast<int>(std::lround(pixels * kTwipsPerPixel)); }

QString pathText(const std::filesystem::path& p) {
  const auto u = p.u8string();
  return QString::fromUtf8(reinterpret_cast<const char*>(u.data()), static_cast<qsizetype>(u.size()));
}

QString literalCaption(const std::string& s) {
  QString t = qs(s);
  t.replace(QLatin1Char('&'), QLatin1String("&&"));
  return t;
}

}  // namespace fumac::qt
