// Where the desktop game puts the main window's controls at 100 %: each
// shown widget's rectangle in the window's scene, as JSON keyed like the web
// page's elements ("Form2.Name": [x, y, width, height]). The page test
// compares the page's main window against it.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

#include "platform/input.h"
#include "platform/qt/qt_platform.h"
#include "shell/game.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.json\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;
  fumac::QtPlatform pf(dir.path().toStdString(), dir.path().toStdString());
  fumac::Game game(pf);
  game.start();
  // The main window as the game first shows it, with the mirror open (as
  // the page test has it when it compares).
  game.intro.setVisible(false);
  game.home.setVisible(true);
  QApplication::processEvents();
  if (fumac::Control* mirror = game.home.find("pohleddozrcadla")) fumac::input::click(*mirror);
  QApplication::processEvents();
  QWidget* top = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->findChild<QWidget*>(QStringLiteral("client"))) top = w;
  if (!top) return 1;
  QWidget* client = top->findChild<QWidget*>(QStringLiteral("client"));
  QString json = QStringLiteral("{");
  for (QWidget* w : client->findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || !w->isVisibleTo(client) || w->parentWidget() == nullptr) continue;
    if (!game.home.find(w->objectName().toStdString())) continue;
    const QPoint at = w->mapTo(client, QPoint(0, 0));
    if (json.size() > 1) json += QLatin1Char(',');
    json += QStringLiteral("\n\"Form2.%1\": [%2, %3, %4, %5]")
                .arg(w->objectName())
                .arg(at.x())
                .arg(at.y())
                .arg(w->width())
                .arg(w->height());
  }
  json += QStringLiteral("\n}\n");
  QFile out(QString::fromLocal8Bit(argv[1]));
  if (!out.open(QIODevice::WriteOnly)) return 1;
  out.write(json.toUtf8());
  pf.shutDown();
  return 0;
}
