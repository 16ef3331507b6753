#include "platform/qt/qt_menu_keys.h"

#include <QApplication>
#include <QProxyStyle>

namespace fumac::qt {

namespace {

class MenuKeysStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    // Without it Alt alone does nothing, and a menu closed by Escape leaves
    // the bar as it was before: the next key is the game's.
    if (hint == SH_MenuBar_AltKeyNavigation) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

}  // namespace

void menusByTheGamesKeys() {
  QStyle* now = QApplication::style();
  if (!now || dynamic_cast<MenuKeysStyle*>(now)) return;
  QApplication::setStyle(new MenuKeysStyle(now->name()));
}

}  // namespace fumac::qt
