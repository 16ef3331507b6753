// The main of every Qt test: the tests run inside a QApplication, and a hung
// front end fails the run instead of blocking it.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace fumac::hands {

// Closes every message box as it opens, for as long as it lives; `look`
// sees each box first and may keep it open by returning false.
class BoxCloser {
 public:
  explicit BoxCloser(std::function<bool(QMessageBox&)> look = {}) {
    QObject::connect(&timer_, &QTimer::timeout, [look = std::move(look)] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box && (!look || look(*box))) box->button(QMessageBox::Ok)->click();
    });
    timer_.start(10);
  }

 private:
  QTimer timer_;
};

inline int runQtTests(int argc, char** argv, const char* name, int watchdogMs) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [name] {
    std::fprintf(stderr, "%s: watchdog fired, the front end hangs\n", name);
    std::_Exit(1);
  });
  watchdog.start(watchdogMs);
  return RUN_ALL_TESTS();
}

}  // namespace fumac::hands
