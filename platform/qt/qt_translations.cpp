/*
 * Swaps Qt's own translator for one in the chosen language, keeping at most one installed from
 * here. The old one is removed before the new one loads, so a failed load leaves Qt's untranslated
 * texts.
 */
#include "platform/qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace fumac::qt {

bool showQtTranslations(QCoreApplication& app, const std::string& language) {
  static QPointer<QTranslator> shown;
  if (shown) {
    QCoreApplication::removeTranslator(shown);
    delete shown;
  }
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_") + QString::fromStdString(language),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  shown = translator;
  return true;
}

}  // namespace fumac::qt
