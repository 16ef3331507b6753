/*
 * Switches the shown language, then lets the backend follow and the game redraw.
 */
#include "platform/platform.h"

#include "platform/languages.h"

namespace fumac {

bool Platform::setLanguage(const std::string& code) {
  if (!showLanguage(code)) return false;
  languageShown(shownLanguage());
  if (redrawTexts) redrawTexts();
  return true;
}

}  // namespace fumac
