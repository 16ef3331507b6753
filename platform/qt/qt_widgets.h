// The widgets that show the controls of a window's client area, and how a
// control's properties and events are carried over to them.
#pragma once

#include <cstdint>

#include "platform/control.h"

class QFontMetrics;
class QString;
class QWidget;

namespace fumac {
class QtPlatform;
}

namespace fumac::qt {

// Every property at once, for a freshly made widget (which takes no focus).
constexpr std::uint32_t kAllProperties = 0xffffffffu & ~std::uint32_t{DirtyFocus};

// Makes the widget of a control inside `parent`, wired to the control's
// events, with all its properties applied. Menu items and timers have none.
QWidget* createWidget(QtPlatform& pf, Control& c, QWidget* parent, double scale = 1.0);

// Brings the widget in line with the properties named by `what`; geometry and
// fonts are drawn at `scale` times their size (the window's zoom).
void applyToWidget(QtPlatform& pf, Control& c, QWidget* w, std::uint32_t what, double scale = 1.0);

// A label's text as it is drawn `width` pixels wide: a word wider than that
// may be broken between any two of its letters, as a label cannot break a
// word otherwise.
QString breakableText(const QString& text, const QFontMetrics& fm, int width);

}  // namespace fumac::qt
