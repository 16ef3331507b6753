// The yardstick: the smallest Qt Widgets program with a window, a menu bar
// and a few labels, to compare the game's start-up, memory and idle CPU with.
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget w;
  w.setWindowTitle(QStringLiteral("minimal"));
  auto* layout = new QVBoxLayout(&w);
  auto* bar = new QMenuBar(&w);
  bar->addMenu(QStringLiteral("Hra"))->addAction(QStringLiteral("Konec"), &app, &QApplication::quit);
  layout->setMenuBar(bar);
  layout->addWidget(new QLabel(QStringLiteral("300")));
  w.resize(683, 512);
  w.show();
  return app.exec();
}
