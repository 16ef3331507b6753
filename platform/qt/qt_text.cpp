#include "platform/qt/qt_text.h"

#include <QTextDocument>
#include <cmath>

namespace fumac::qt {

int px(int twips) { return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel))); }

QRect scaledRect(int x, int y, int w, int h, double scale) {
  if (scale == 1.0) return QRect(px(x), px(y), px(w), px(h));
  // Edges are rounded, not sizes, so neighbours that touch keep touching.
  auto edge = [scale](int twips) { return static_cast<int>(std::lround(twips * scale / kTwipsPerPixel)); };
  const int left = edge(x), top = edge(y);
  return QRect(left, top, edge(x + w) - left, edge(y + h) - top);
}

QString pathText(const std::filesystem::path& p) {
  const auto u = p.u8string();
  return QString::fromUtf8(reinterpret_cast<const char*>(u.data()), static_cast<qsizetype>(u.size()));
}

QString literalCaption(const std::string& s) {
  QString t = qs(s);
  t.replace(QLatin1Char('&'), QLatin1String("&&"));
  return t;
}

QString plainTip(const std::string& s) {
  if (s.empty()) return {};
  // Escaped and marked as rich text, so nothing in it is ever read as markup.
  return Qt::convertFromPlainText(qs(s), Qt::WhiteSpaceNormal);
}

}  // namespace fumac::qt
