// Qt's own texts (a text field's right-click menu, the standard buttons) in
// the player's language, from the translations Qt installs beside itself.
#pragma once

class QCoreApplication;
class QLocale;

namespace fumac::qt {

// Loads and installs qtbase_<language>.qm for the locale; false when Qt has
// no translation for it (English stays).
bool installQtTranslations(QCoreApplication& app, const QLocale& locale);

}  // namespace fumac::qt
