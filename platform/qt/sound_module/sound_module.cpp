// The sound module: the game talks to the sound server (PulseAudio) through
// its client library, loaded with this module a moment after start-up, so
// nothing audio is mapped before the window is up.
//
// Two channels: the effects (voices, stings; a new one stops the one
// playing) and the music (loops, softer). The game's thread only queues a
// request and returns; a thread of ours reads and decodes the file, and the
// client library's own thread feeds the server. Neither ever makes the game
// wait.
//
// Each play gets a fresh stream: its first samples are written as soon as
// the server has it ready (no prebuffering wait), it is topped up as the
// server asks, and it is closed only once the server has played it out, so
// no ending is cut off. Stopping closes the stream: silent at once.
#include <pthread.h>
#include <pulse/pulseaudio.h>
#include <sched.h>

#include <QLoggingCategory>
#include <QString>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "platform/qt/sound_module/wav_decoder.h"

Q_LOGGING_CATEGORY(lcSound, "fumac.sound")

namespace {

using fumac::sound::Pcm;
// What a stream carries: sample type, rate and channels (libpulse's struct).
using SampleFormat = pa_sample_spec;

// How much audio the server holds for us: enough that a busy machine, which
// may leave the client thread (or the server) waiting for a tenth of a
// second, never makes a sound stutter. It does not delay a sound: a new
// stream is filled at once, and the server drops it at once when closed.
constexpr pa_usec_t kBufferUsec = 200 * PA_USEC_PER_MSEC;
// The music sits under the voices and the effects.
constexpr float kMusicVolume = 0.45f;
// While a piece of music should be playing, a lost server is looked for again
// this often, so the music comes back by itself when the server does.
constexpr pa_usec_t kRetryUsec = 2 * PA_USEC_PER_SEC;

// Each failure is told once: a machine without sound would otherwise repeat
// the same line at every play.
void logOnce(const QString& text) {
  static std::mutex mutex;
  static std::set<QString> told;
  {
    std::lock_guard lock(mutex);
    if (!told.insert(text).second) return;
  }
  qCWarning(lcSound).noquote() << text;
}

class Engine;

// One channel's stream. Touched only with the client library's lock held.
struct Channel {
  Engine* engine = nullptr;
  bool loops = false;
  pa_stream* stream = nullptr;
  std::shared_ptr<const Pcm> pcm;  // what plays, or waits for the server
  std::string path;                // for the log
  // Music: the piece asked for and not stopped, played again from its
  // beginning when a lost server comes back.
  std::shared_ptr<const Pcm> wanted;
  std::string wantedPath;
  bool waiting = false;            // for the connection to the server
  std::size_t pos = 0;             // next byte to write
  bool draining = false;
};

struct Request {
  enum Kind { Play, Stop, WarmUp } kind;
  int channel = 0;
  std::string path;
};

class Engine {
 public:
  Engine() {
    effects_.engine = music_.engine = this;
    music_.loops = true;
    loop_ = pa_threaded_mainloop_new();
    if (!loop_) {
      logOnce(QStringLiteral("the sound server's client cannot start: sounds and music are off"));
      return;
    }
    pa_threaded_mainloop_set_name(loop_, "fumac-sound");
    if (pa_threaded_mainloop_start(loop_) < 0) {
      logOnce(QStringLiteral("the sound server's client cannot start: sounds and music are off"));
      pa_threaded_mainloop_free(loop_);
      loop_ = nullptr;
      return;
    }
    pa_threaded_mainloop_lock(loop_);
    // Where the system lets us (it mostly does not), the thread that feeds
    // the server runs before the game's work; it sleeps almost all the time.
    // Else it stays as it is.
    pa_mainloop_api_once(
        pa_threaded_mainloop_get_api(loop_),
        [](pa_mainloop_api*, void*) {
          sched_param param{};
          param.sched_priority = 5;
          pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
        },
        nullptr);
    pa_threaded_mainloop_unlock(loop_);
    worker_ = std::thread([this] { work(); });
  }

  // Returns at once: the request is done on our own threads, in order.
  void post(Request r) {
    std::lock_guard lock(queueMutex_);
    if (!loop_ || quit_) return;
    queue_.push_back(std::move(r));
    queueChanged_.notify_all();
  }

  // Everything falls silent and our threads end; waits a second at most.
  void shutdown() {
    {
      std::unique_lock lock(queueMutex_);
      if (!loop_ || quit_) return;
      quit_ = true;
      queue_.clear();
      queueChanged_.notify_all();
      // A file still being read may hold the worker a moment.
      if (!queueChanged_.wait_for(lock, std::chrono::seconds(1), [this] { return workerDone_; })) {
        worker_.detach();
        return;
      }
    }
    worker_.join();
    pa_threaded_mainloop_lock(loop_);
    music_.wanted.reset();
    if (retry_) {
      pa_threaded_mainloop_get_api(loop_)->time_free(retry_);
      retry_ = nullptr;
    }
    close(effects_);
    close(music_);
    if (context_) {
      pa_context_set_state_callback(context_, nullptr, nullptr);
      pa_context_disconnect(context_);
      pa_context_unref(context_);
      context_ = nullptr;
    }
    pa_threaded_mainloop_unlock(loop_);
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
    loop_ = nullptr;
  }

 private:
  void work() {
    pthread_setname_np(pthread_self(), "fumac-sound-io");
    std::unique_lock lock(queueMutex_);
    while (!quit_) {
      if (queue_.empty()) {
        queueChanged_.wait(lock);
        continue;
      }
      Request r = std::move(queue_.front());
      queue_.pop_front();
      // A stop followed by a play on the same channel: the play stops the
      // old one itself, once the new one is ready, so the gap is shortest.
      if (r.kind == Request::Stop && !queue_.empty() && queue_.front().kind == Request::Play &&
          queue_.front().channel == r.channel)
        continue;
      lock.unlock();
      // Nothing a sound file or a request brings may end the game: whatever
      // goes wrong here costs at most that one sound.
      try {
        handle(r);
      } catch (const std::exception& e) {
        logOnce(QStringLiteral("cannot play %1: %2").arg(QString::fromStdString(r.path), QString::fromUtf8(e.what())));
      } catch (...) {
        logOnce(QStringLiteral("cannot play %1").arg(QString::fromStdString(r.path)));
      }
      lock.lock();
    }
    workerDone_ = true;
    queueChanged_.notify_all();
  }

  void handle(const Request& r) {
    Channel& ch = r.channel == 1 ? music_ : effects_;
    std::shared_ptr<Pcm> pcm;
    std::string why;
    if (r.kind == Request::Play) {
      // Read first, so that the one playing goes on until the new one starts.
      pcm = std::make_shared<Pcm>();
      if (!readSound(r.path, *pcm, why)) {
        pcm.reset();
      } else if (pcm->samples.empty() || pcm->rate <= 0 || pcm->channels <= 0) {
        pcm.reset();
        why = "no samples";
      } else if (ch.loops) {
        for (auto& s : pcm->samples) s = static_cast<std::int16_t>(s * kMusicVolume);
      }
    }
    MainloopLock held(loop_);
    switch (r.kind) {
      case Request::Stop:
        close(ch);
        ch.wanted.reset();
        break;
      case Request::Play:
        close(ch);  // the one playing stops at once, whether or not the new one can play
        if (ch.loops) ch.wanted = pcm;
        if (!pcm) {
          logOnce(QStringLiteral("cannot play %1: %2").arg(QString::fromStdString(r.path), QString::fromStdString(why)));
          break;
        }
        ch.pcm = std::move(pcm);
        ch.path = r.path;
        if (ch.loops) ch.wantedPath = r.path;
        ch.waiting = true;  // until the server answers; a lost server ends the wait
        if (connected()) open(ch);
        break;
      case Request::WarmUp:
        warmUpWaiting_ = true;
        if (connected()) openWarmUpStream();
        break;
    }
  }

  // A file that cannot be read or decoded is skipped (and told once).
  static bool readSound(const std::string& path, Pcm& pcm, std::string& why) {
    try {
      return fumac::sound::loadWav(path, pcm, why);
    } catch (const std::exception& e) {
      why = e.what();
    } catch (...) {
      why = "cannot be read";
    }
    pcm = Pcm{};
    return false;
  }

  // The client library's lock, let go however the block is left.
  struct MainloopLock {
    explicit MainloopLock(pa_threaded_mainloop* l) : loop(l) { pa_threaded_mainloop_lock(loop); }
    ~MainloopLock() { pa_threaded_mainloop_unlock(loop); }
    MainloopLock(const MainloopLock&) = delete;
    MainloopLock& operator=(const MainloopLock&) = delete;
    pa_threaded_mainloop* loop;
  };

  // True when the server is there; else starts connecting (again, if it
  // went away) and the waiting plays begin once it answers.
  bool connected() {
    if (context_) {
      const pa_context_state_t state = pa_context_get_state(context_);
      if (state == PA_CONTEXT_READY) return true;
      if (PA_CONTEXT_IS_GOOD(state)) return false;  // still connecting
      pa_context_set_state_callback(context_, nullptr, nullptr);
      pa_context_unref(context_);
      context_ = nullptr;
    }
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Fumač");
    if (!context_) {
      logOnce(QStringLiteral("the sound server's client cannot start: sounds and music are off"));
      return false;
    }
    pa_context_set_state_callback(context_, contextState, this);
    // Only the first try may start a server where the system does that;
    // later ones just look whether it is back.
    const auto flags = triedToConnect_ ? PA_CONTEXT_NOAUTOSPAWN : PA_CONTEXT_NOFLAGS;
    triedToConnect_ = true;
    if (pa_context_connect(context_, nullptr, flags, nullptr) < 0) lostServer();
    return false;
  }

  static void contextState(pa_context* c, void* self) {
    auto* e = static_cast<Engine*>(self);
    if (c != e->context_) return;
    const pa_context_state_t state = pa_context_get_state(c);
    if (state == PA_CONTEXT_READY) {
      e->resumeMusic();
      for (Channel* ch : {&e->effects_, &e->music_})
        if (ch->waiting) e->open(*ch);
      if (e->warmUpWaiting_) e->openWarmUpStream();
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
      e->lostServer();
    }
  }

  // No server, or it went away: silence until a later play finds it again,
  // or, while music should be playing, until the server is back.
  void lostServer() {
    logOnce(QStringLiteral("no sound server (%1): sounds and music are off until it is back")
                .arg(QString::fromUtf8(pa_strerror(pa_context_errno(context_)))));
    close(effects_);
    close(music_);
    warmUpWaiting_ = false;
    if (music_.wanted) retryLater();
  }

  // Looks for the server again in a while; quietly, and never starting one
  // (only the very first connection may do that).
  void retryLater() {
    timeval when;
    pa_timeval_add(pa_gettimeofday(&when), kRetryUsec);
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
    if (retry_)
      api->time_restart(retry_, &when);
    else
      retry_ = api->time_new(api, &when, retryNow, this);
  }

  static void retryNow(pa_mainloop_api* api, pa_time_event* ev, const timeval*, void* self) {
    auto* e = static_cast<Engine*>(self);
    api->time_restart(ev, nullptr);  // off until the next loss
    if (!e->music_.wanted || e->music_.stream || e->music_.waiting) return;
    e->resumeMusic();
    if (e->connected()) e->open(e->music_);
  }

  // The piece that should be playing, and is not, starts again from its
  // beginning once the server is there.
  void resumeMusic() {
    if (!music_.wanted || music_.stream || music_.waiting) return;
    music_.pcm = music_.wanted;
    music_.path = music_.wantedPath;
    music_.pos = 0;
    music_.waiting = true;
  }

  void open(Channel& ch) {
    ch.waiting = false;
    if (ch.pcm->rate <= 0 || std::uint32_t(ch.pcm->rate) > PA_RATE_MAX || ch.pcm->channels <= 0 ||
        ch.pcm->channels > int(PA_CHANNELS_MAX)) {
      logOnce(QStringLiteral("cannot play %1: %2 Hz, %3 channels")
                  .arg(QString::fromStdString(ch.path))
                  .arg(ch.pcm->rate)
                  .arg(ch.pcm->channels));
      close(ch);
      ch.wanted.reset();  // it would not play when the server is back either
      return;
    }
    const SampleFormat format{PA_SAMPLE_S16LE, std::uint32_t(ch.pcm->rate), std::uint8_t(ch.pcm->channels)};
    ch.stream = pa_stream_new(context_, ch.loops ? "music" : "sound", &format, nullptr);
    if (!ch.stream) {
      streamFailed(ch);
      return;
    }
    pa_stream_set_state_callback(ch.stream, streamState, &ch);
    pa_stream_set_write_callback(ch.stream, streamWrite, &ch);
    pa_buffer_attr attr;
    attr.maxlength = std::uint32_t(-1);
    attr.tlength = std::uint32_t(pa_usec_to_bytes(kBufferUsec, &format));
    attr.prebuf = std::uint32_t(pa_frame_size(&format));  // plays from the first sample written
    attr.minreq = std::uint32_t(-1);
    attr.fragsize = std::uint32_t(-1);
    if (pa_stream_connect_playback(ch.stream, nullptr, &attr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
      streamFailed(ch);
  }

  void streamFailed(Channel& ch) {
    logOnce(QStringLiteral("cannot play %1 on the sound server: %2")
                .arg(QString::fromStdString(ch.path), QString::fromUtf8(pa_strerror(pa_context_errno(context_)))));
    close(ch);
  }

  // Connects to the server and opens (and closes) one stream, so the first
  // sound of the game starts as fast as any other.
  void openWarmUpStream() {
    warmUpWaiting_ = false;
    const SampleFormat format{PA_SAMPLE_S16LE, 22050, 1};
    pa_stream* s = pa_stream_new(context_, "sound", &format, nullptr);
    if (!s) return;
    pa_stream_set_state_callback(s, letGo, nullptr);
    if (pa_stream_connect_playback(s, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0) pa_stream_unref(s);
  }

  // A stream no longer wanted: closed as soon as the server has it, and
  // freed once it is gone.
  static void letGo(pa_stream* s, void*) {
    const pa_stream_state_t state = pa_stream_get_state(s);
    if (state == PA_STREAM_READY) {
      pa_stream_disconnect(s);  // ends it: this comes back with TERMINATED
    } else if (!PA_STREAM_IS_GOOD(state)) {
      pa_stream_set_state_callback(s, nullptr, nullptr);
      pa_stream_unref(s);
    }
  }

  // Silent at once: the server drops what it holds of the stream.
  void close(Channel& ch) {
    if (pa_stream* s = ch.stream) {
      ch.stream = nullptr;
      pa_stream_set_write_callback(s, nullptr, nullptr);
      if (pa_stream_get_state(s) == PA_STREAM_CREATING) {
        // Not yet made on the server: it is closed once it is.
        pa_stream_set_state_callback(s, letGo, nullptr);
      } else {
        pa_stream_set_state_callback(s, nullptr, nullptr);
        pa_stream_disconnect(s);
        pa_stream_unref(s);
      }
    }
    ch.pcm.reset();
    ch.waiting = false;
    ch.pos = 0;
    ch.draining = false;
  }

  static void streamState(pa_stream* s, void* self) {
    auto& ch = *static_cast<Channel*>(self);
    if (s != ch.stream) return;
    const pa_stream_state_t state = pa_stream_get_state(s);
    if (state == PA_STREAM_FAILED) {
      // The server going away is told by the connection.
      if (pa_context_get_state(ch.engine->context_) == PA_CONTEXT_READY) {
        ch.engine->streamFailed(ch);
      } else {
        ch.engine->close(ch);
      }
    } else if (state == PA_STREAM_TERMINATED) {
      ch.engine->close(ch);
    }
  }

  // Writes what the server asks for; a looping channel wraps around. Once
  // the last sample is written, the stream is closed when it has played out.
  static void streamWrite(pa_stream* s, std::size_t room, void* self) {
    auto& ch = *static_cast<Channel*>(self);
    if (s != ch.stream || !ch.pcm) return;
    const std::size_t frame = std::size_t(ch.pcm->channels) * 2;
    const char* data = reinterpret_cast<const char*>(ch.pcm->samples.data());
    const std::size_t total = ch.pcm->samples.size() * 2 / frame * frame;
    room = room / frame * frame;
    while (room > 0) {
      if (ch.pos >= total) {
        if (!ch.loops) break;
        ch.pos = 0;
      }
      const std::size_t n = std::min(room, total - ch.pos);
      if (pa_stream_write(s, data + ch.pos, n, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
        ch.engine->streamFailed(ch);
        return;
      }
      ch.pos += n;
      room -= n;
    }
    if (!ch.loops && ch.pos >= total && !ch.draining) {
      ch.draining = true;
      if (pa_operation* op = pa_stream_drain(s, drained, &ch))
        pa_operation_unref(op);
      else
        ch.engine->close(ch);
    }
  }

  static void drained(pa_stream* s, int, void* self) {
    auto& ch = *static_cast<Channel*>(self);
    if (s == ch.stream) ch.engine->close(ch);
  }

  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;  // with the client library's lock
  Channel effects_, music_;        // likewise
  bool warmUpWaiting_ = false;     // likewise
  bool triedToConnect_ = false;    // likewise
  pa_time_event* retry_ = nullptr;  // likewise

  std::thread worker_;
  std::mutex queueMutex_;
  std::condition_variable queueChanged_;
  std::deque<Request> queue_;
  bool quit_ = false;
  bool workerDone_ = false;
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
  engine()->post({Request::Play, channel, utf8Path ? utf8Path : ""});
}

__attribute__((visibility("default"))) void fumacSoundStop(int channel) {
  engine()->post({Request::Stop, channel, {}});
}

__attribute__((visibility("default"))) void fumacSoundShutdown() { engine()->shutdown(); }

__attribute__((visibility("default"))) void fumacSoundWarmUp() { engine()->post({Request::WarmUp, 0, {}}); }

}
