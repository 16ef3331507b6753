// The game's windows as a player on a freshly installed system sees them.
// The test runs with a font configuration holding nothing but the sans-serif
// the package depends on, as a system with no other fonts would have: every
// text of the intro and the save panel must fit its box whole. And Qt's own
// texts speak the desktop's language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_translations.h"
#include "shell/game.h"
#include "tests/qt/player_hands.h"

namespace {

using namespace fumac;
using hands::topLevel;
using hands::waitFor;

// Every shown label and button under `root`: in the packaged face, and its
// text whole in its box (a wrapped label may take its lines, no more).
int expectNothingCut(QWidget* root) {
  int checked = 0;
  for (QLabel* l : root->findChildren<QLabel*>()) {
    if (!l->isVisibleTo(root) || l->text().isEmpty()) continue;
    ++checked;
    const QString text = l->text();
    const QFontInfo face(l->font());
    if (l->font().stretch() != QFont::Condensed) {
      EXPECT_EQ(face.family(), "Liberation Sans") << text.toStdString();
    }
    // On one line when it fits there, its letters inside the box; else
    // wrapped, with every line inside.
    const QFontMetrics fm = l->fontMetrics();
    const QRect box = l->contentsRect();
    const std::string what = l->objectName().toStdString() + " \"" + text.toStdString() + "\"";
    if (fm.horizontalAdvance(text) <= box.width())
      EXPECT_LE(fm.tightBoundingRect(text).height(), box.height()) << what;
    else if (l->wordWrap())
      EXPECT_LE(l->heightForWidth(box.width()), box.height()) << what << " wraps out of its box";
    else
      ADD_FAILURE() << what << " is wider than its box";
  }
  for (QPushButton* b : root->findChildren<QPushButton*>()) {
    if (!b->isVisibleTo(root) || b->text().isEmpty()) continue;
    ++checked;
    EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width()) << b->text().toStdString();
  }
  return checked;
}

TEST(FreshSystem, OnlyThePackagedSansSerifIsThere) {
  // Else the test below would prove nothing about a fresh system.
  const QStringList families = QFontDatabase::families();
  EXPECT_TRUE(families.contains("Liberation Sans")) << families.join(", ").toStdString();
  EXPECT_FALSE(families.contains("DejaVu Sans")) << families.join(", ").toStdString();
}

TEST(FreshSystem, TheIntroAndTheSavePanelShowEveryTextWhole) {
  QTemporaryDir programDir, workDir;
  ASSERT_TRUE(programDir.isValid() && workDir.isValid());
  ASSERT_TRUE(QDir(programDir.path()).mkpath("Data"));
  {
    QFile slotNames(programDir.filePath("Data/loa.dat"));
    ASSERT_TRUE(slotNames.open(QIODevice::WriteOnly));
    slotNames.write("Pozice1\r\nPozice2\r\nPozice3\r\n");
  }
  QtPlatform pf(programDir.path().toStdString(), workDir.path().toStdString());
  Game game(pf);
  game.start();
  QWidget* intro = topLevel("Uvod");
  ASSERT_TRUE(intro && intro->isVisible());
  EXPECT_GE(expectNothingCut(intro), 2);

  // The save panel as the save menu shows it, over the main window.
  game.home.setVisible(true);
  game.home["Savus"].setVisible(true);
  QWidget* main = topLevel("Form2");
  ASSERT_TRUE(main);
  QWidget* panel = nullptr;
  ASSERT_TRUE(waitFor([&] { return (panel = main->findChild<QWidget*>("Savus")) && panel->isVisible(); }));
  EXPECT_GE(expectNothingCut(panel), 3);
}

TEST(FreshSystem, QtsOwnTextsSpeakTheGamesLanguage) {
  const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFile::exists(dir + "/qtbase_cs.qm")) GTEST_SKIP() << "no qtbase_cs.qm in " << dir.toStdString();
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), "&Undo");
  ASSERT_TRUE(qt::showQtTranslations(*qApp, "cs"));
  // The undo item of a text field's right-click menu.
  const QString undo = QCoreApplication::translate("QLineEdit", "&Undo");
  EXPECT_NE(undo, "&Undo");
  EXPECT_TRUE(undo.contains(QString::fromUtf8("Zpět"))) << undo.toStdString();
  // The game switched to English: Qt's own English, the Czech gone.
  qt::showQtTranslations(*qApp, "en");
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), "&Undo");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
