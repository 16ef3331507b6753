// Qt's own texts (a text field's right-click menu, the standard buttons) in
// the language the game is shown in, from the translations Qt installs
// beside itself.
#pragma once

#include <string>

class QCoreApplication;

namespace fumac::qt {

// Shows Qt's texts in the language ("cs", "en") from now on, in place of the
// one before; false when Qt has no translation for it (English, Qt's own,
// shows then).
bool showQtTranslations(QCoreApplication& app, const std::string& language);

}  // namespace fumac::qt
