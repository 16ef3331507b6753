#include "shell/language_menu.h"

#include "context/context.h"
#include "platform/languages.h"

namespace fumac {

void LanguageMenu::build(Window& w) {
  Control& menu = w.menu("jazyk", "");
  menu.setCaption(Text(NC_("menu", "Jazyk")));
  menu.onOpen = [this] { showChecks(); };
  for (const Language& l : languages()) {
    // A language's name is shown as it calls itself, whatever language is shown.
    Control& item = w.menu("jazyk_" + l.code, l.name, &menu);
    item.onClick = [this, code = l.code] {
      g_.pf.setLanguage(code);
      showChecks();
    };
  }
  windows_.push_back(&w);
  showChecks();
}

void LanguageMenu::showChecks() {
  for (Window* w : windows_)
    for (const Language& l : languages()) (*w)["jazyk_" + l.code].setChecked(l.code == shownLanguage());
}

}  // namespace fumac
