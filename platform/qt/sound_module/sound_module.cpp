// The sound module: Qt Multimedia and all it pulls in are loaded only when
// the game plays its first sound, so a game that is quiet stays small.
#include <QSoundEffect>
#include <QString>
#include <QUrl>

namespace {
QSoundEffect* effect = nullptr;
}

extern "C" {

__attribute__((visibility("default"))) void fumacSoundPlay(const char* utf8Path) {
  if (!effect) effect = new QSoundEffect;
  effect->stop();
  effect->setSource(QUrl::fromLocalFile(QString::fromUtf8(utf8Path)));
  effect->play();
}

__attribute__((visibility("default"))) void fumacSoundStop() {
  if (effect) effect->stop();
}

}
