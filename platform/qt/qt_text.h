// Conversions between the game's UTF-8 texts, file paths and Qt strings,
// and between twips and pixels.
#pragma once

#include <QRect>
#include <QString>
#include <filesystem>
#include <string>

namespace fumac::qt {

// 15 twips make one pixel at 96 dpi; Qt scales pixels up on denser screens.
constexpr int kTwipsPerPixel = 15;
int px(int twips);
// A control's rectangle (twips, relative to its parent) in pixels at a scale
// of the whole scene; at 1 exactly px() of each value.
QRect scaledRect(int x, int y, int w, int h, double scale);

inline QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string utf8(const QString& s) { return s.toUtf8().toStdString(); }
QString pathText(const std::filesystem::path& p);

// Menu items and buttons show '&' literally instead of as a shortcut mark.
QString literalCaption(const std::string& s);

// A tooltip shows the game's text as it is: Qt takes a tooltip that looks
// like markup for markup, and a name from a save file may look like it
// (pictures, sizes, links). Empty stays empty: no tooltip at all.
QString plainTip(const std::string& s);

}  // namespace fumac::qt
