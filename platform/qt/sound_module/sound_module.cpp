// The sound module: Qt Multimedia and all it pulls in are loaded only when
// the game plays its first sound, so a game that is quiet stays small.
//
// Two channels, each its own stream to the sound server: the effects (voices,
// stings; a new one stops the one playing) and the music (loops, softer).
// Everything audio runs on a thread of its own, so the game never waits for
// the sound server, and a busy game never starves a sound.
//
// Each play gets a fresh output stream that we feed ourselves: the samples
// are written at once (no start-up wait), topped up every few milliseconds,
// and the stream is closed only after it has played out, so no ending is cut
// off. Stopping closes the stream, which silences it at once.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QIODevice>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThread>
#include <QTimer>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <memory>

#include "platform/qt/sound_module/wav_decoder.h"

Q_LOGGING_CATEGORY(lcSound, "fumac.sound")

namespace {

using fumac::sound::Pcm;

// How much audio the server holds for us: enough that a busy machine, which
// may leave this thread (or the server) waiting for a tenth of a second,
// never makes a sound stutter. It does not delay a sound: a new stream is
// filled at once, and the server mixes it in at once and drops it at once.
constexpr int kBufferMs = 200;
constexpr int kFeedEveryMs = 10;
// After the last sample is written, the stream stays open this long so the
// server plays it out whole.
constexpr int kDrainMs = kBufferMs + 400;

// Each failure is told once: a machine without sound would otherwise repeat
// the same line at every play.
void logOnce(const QString& text) {
  static QMutex mutex;
  static QSet<QString> told;
  QMutexLocker lock(&mutex);
  if (told.contains(text)) return;
  told.insert(text);
  qCWarning(lcSound).noquote() << text;
}

class Channel : public QObject {
 public:
  Channel(bool loops, float volume) : loops_(loops), volume_(volume) {
    feed_.setTimerType(Qt::PreciseTimer);
    feed_.setInterval(kFeedEveryMs);
    connect(&feed_, &QTimer::timeout, this, &Channel::feed);
    drain_.setSingleShot(true);
    connect(&drain_, &QTimer::timeout, this, &Channel::close);
  }
  ~Channel() override { close(); }

  void play(const QString& path) {
    // Read first, so that the one playing goes on until the new one starts.
    auto pcm = std::make_shared<Pcm>();
    std::string why;
    const bool read = fumac::sound::loadWav(path.toStdString(), *pcm, why);
    close();  // the one playing stops at once
    if (!read) {
      logOnce(QStringLiteral("cannot play %1: %2").arg(path, QString::fromStdString(why)));
      return;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
      logOnce(QStringLiteral("no sound output: sounds and music are off"));
      return;
    }
    QAudioFormat format;
    format.setSampleRate(pcm->rate);
    format.setChannelCount(pcm->channels);
    format.setSampleFormat(QAudioFormat::Int16);
    auto* sink = new QAudioSink(device, format, this);
    sink->setBufferSize(format.bytesForDuration(kBufferMs * 1000));
    sink->setVolume(volume_);
    QIODevice* io = sink->start();
    if (!io || sink->error() != QAudio::NoError) {
      logOnce(QStringLiteral("cannot open a sound stream on \"%1\" (error %2): %3 stays silent")
                  .arg(device.description())
                  .arg(int(sink->error()))
                  .arg(path));
      delete sink;
      return;
    }
    connect(sink, &QAudioSink::stateChanged, this, [this, sink, path](QAudio::State) {
      const QAudio::Error e = sink->error();
      if (sink == sink_ && (e == QAudio::FatalError || e == QAudio::IOError))
        logOnce(QStringLiteral("the sound stream failed (error %1) while playing %2")
                    .arg(int(sink->error()))
                    .arg(path));
    });
    sink_ = sink;
    io_ = io;
    pcm_ = std::move(pcm);
    pos_ = 0;
    feed();
    if (sink_) feed_.start();
  }

  void close() {
    feed_.stop();
    drain_.stop();
    if (sink_) {
      sink_->stop();  // closes the server's stream: silent at once
      sink_->deleteLater();
    }
    sink_ = nullptr;
    io_ = nullptr;
    pcm_.reset();
  }

 private:
  // Writes what the server has room for; a looping channel wraps around.
  void feed() {
    if (!sink_ || !pcm_) return;
    const qsizetype frameBytes = qsizetype(pcm_->channels) * 2;
    const char* data = reinterpret_cast<const char*>(pcm_->samples.data());
    const qsizetype total = qsizetype(pcm_->samples.size()) * 2;
    for (int guard = 0; guard < 8; ++guard) {
      qsizetype room = sink_->bytesFree() / frameBytes * frameBytes;
      if (room <= 0) break;
      if (pos_ >= total) {
        if (!loops_) break;
        pos_ = 0;
      }
      const qsizetype n = std::min(room, total - pos_);
      const qint64 written = io_->write(data + pos_, n);
      if (written <= 0) {
        if (sink_->error() != QAudio::NoError)
          logOnce(QStringLiteral("writing to the sound stream failed (error %1)").arg(int(sink_->error())));
        break;
      }
      pos_ += written;
    }
    if (!loops_ && pos_ >= total && !drain_.isActive()) {
      feed_.stop();
      drain_.start(kDrainMs);
    }
  }

  bool loops_;
  float volume_;
  QAudioSink* sink_ = nullptr;
  QIODevice* io_ = nullptr;
  std::shared_ptr<Pcm> pcm_;
  qsizetype pos_ = 0;  // next byte to write
  QTimer feed_, drain_;
};

// The audio thread and its two channels. Created on the first sound; the
// game's thread only ever posts requests to it.
class Engine {
 public:
  Engine() {
    thread_.setObjectName(QStringLiteral("fumac-sound"));
    home_.moveToThread(&thread_);
    thread_.start();
    // The channels live on the audio thread, made there and ended there.
    QMetaObject::invokeMethod(
        &home_,
        [this] {
          // Where the system lets us (it mostly does not), the audio thread
          // and the sound server's thread made from it run before the game's
          // work; it sleeps almost all the time. Else it stays as it is.
          sched_param param{};
          param.sched_priority = 5;
          pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
          effects_ = new Channel(false, 1.0f);
          music_ = new Channel(true, kMusicVolume);
        },
        Qt::BlockingQueuedConnection);
  }

  // Connects to the sound server and opens (and closes) one stream, so the
  // first sound of the game starts as fast as any other.
  void warmUp() {
    QMetaObject::invokeMethod(&home_, [] {
      const QAudioDevice device = QMediaDevices::defaultAudioOutput();
      if (device.isNull()) {
        logOnce(QStringLiteral("no sound output: sounds and music are off"));
        return;
      }
      QAudioFormat format;
      format.setSampleRate(22050);
      format.setChannelCount(1);
      format.setSampleFormat(QAudioFormat::Int16);
      QAudioSink sink(device, format);
      sink.start();
      sink.stop();
    });
  }

  void play(int channel, const QString& path) {
    QMetaObject::invokeMethod(&home_, [this, channel, path] { pick(channel)->play(path); });
  }
  void stop(int channel) {
    QMetaObject::invokeMethod(&home_, [this, channel] { pick(channel)->close(); });
  }

  // Ends the audio thread; waits a little for it, never long.
  void shutdown() {
    if (!thread_.isRunning()) return;
    QMetaObject::invokeMethod(&home_, [this] {
      delete effects_;
      delete music_;
      effects_ = music_ = nullptr;
      QThread::currentThread()->quit();
    });
    thread_.wait(1000);
  }

 private:
  // Under the voices and the effects.
  static constexpr float kMusicVolume = 0.45f;

  struct Home : QObject {};
  Channel* pick(int channel) { return channel == 1 ? music_ : effects_; }

  QThread thread_;
  Home home_;
  Channel* effects_ = nullptr;
  Channel* music_ = nullptr;
};

Engine* engine() {
  // Made once and never destroyed: the program may end with sound playing.
  static Engine* e = new Engine;
  return e;
}

}  // namespace

extern "C" {

// channel 0: effects, 1: music (loops).
__attribute__((visibility("default"))) void fumacSoundPlay(int channel, const char* utf8Path) {
  engine()->play(channel, QString::fromUtf8(utf8Path));
}

__attribute__((visibility("default"))) void fumacSoundStop(int channel) { engine()->stop(channel); }

__attribute__((visibility("default"))) void fumacSoundShutdown() { engine()->shutdown(); }

__attribute__((visibility("default"))) void fumacSoundWarmUp() { engine()->warmUp(); }

}
