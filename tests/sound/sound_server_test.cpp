// The game's sounds through the game's own sound module into a real sound
// server: a private PulseAudio whose null sink is recorded while the game's
// player (the same code the game calls, loading the same module) plays a
// sequence of its sounds, some to their end and some replaced by the next
// one while still playing, then music under an effect and a looping piece.
//
// The sink mixes at the sounds' own rate and format, so the recording holds
// the files' samples exactly where they were heard. From it the test checks
// that every sound was heard whole (every sample, none missing, nothing
// stuttering), that a replaced one stopped where the next one began and
// nothing of it was heard after, and that the music loops without a seam.
//
// It prints the click-to-sound latencies it measured (bench/sound-latency.sh
// collects them); how fast is for the bench, this checks what is heard.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <numeric>
#include <optional>
#include <sstream>

#include "platform/qt/qt_sound.h"
#include "platform/qt/sound_module/wav_decoder.h"
#include "tests/sound/pulse_server.h"

namespace fumac::soundtest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Samples = std::vector<std::int16_t>;

// The program's folder: where the build put the module, sounds and music.
fs::path programDir() { return fs::path(QCoreApplication::applicationDirPath().toStdString()); }

// Sound and music as the module plays them: the decoded file, with the
// channel's volume applied the way the audio output applies it.
Samples expected(const fs::path& file, float volume = 1.0f) {
  sound::Pcm pcm;
  std::string why;
  if (!sound::loadWav(file.string(), pcm, why)) ADD_FAILURE() << file << ": " << why;
  EXPECT_EQ(pcm.rate, kRate) << file;
  EXPECT_EQ(pcm.channels, 1) << file;
  if (volume != 1.0f)
    for (auto& s : pcm.samples) s = static_cast<std::int16_t>(s * volume);
  return pcm.samples;
}

// Where `want` begins in `rec`, searching from `from` to `to`: the first
// place where a stretch of its first loud samples matches sample for sample
// (`base`, when given, is heard under it and is subtracted first).
std::optional<long> findOnset(const Samples& rec, const Samples& want, long from, long to,
                              const Samples* base = nullptr, long baseAt = 0) {
  std::size_t loud = 0;
  while (loud < want.size() && std::abs(want[loud]) < 300) ++loud;
  const std::size_t span = 400;
  if (loud + span > want.size()) return std::nullopt;
  from = std::max(from, 0L);
  auto heard = [&](long i) {
    int v = rec[i];
    if (base) {
      const long b = i - baseAt;
      if (b >= 0 && b < long(base->size())) v -= (*base)[b];
    }
    return v;
  };
  for (long at = from; at <= to; ++at) {
    const long start = at + long(loud);
    if (start < 0 || start + long(span) > long(rec.size())) continue;
    bool match = true;
    for (std::size_t k = 0; k < span && match; ++k) match = std::abs(heard(start + k) - want[loud + k]) <= 2;
    if (match) return at;
  }
  return std::nullopt;
}

// How far the recording from `at` on goes on being `want` (plus `base`
// where given): the first sample that differs, counted from `at`.
long matchLength(const Samples& rec, long at, const Samples& want, const Samples* base = nullptr,
                 long baseAt = 0, std::size_t wantFrom = 0) {
  long n = 0;
  for (; wantFrom + n < want.size() && at + n < long(rec.size()); ++n) {
    int v = rec[at + n];
    if (base) {
      const long b = at + n - baseAt;
      if (b >= 0 && b < long(base->size())) v -= (*base)[b];
    }
    if (std::abs(v - want[wantFrom + n]) > 2) break;
  }
  return n;
}

bool silent(const Samples& rec, long from, long to) {
  for (long i = std::max(from, 0L); i < std::min(to, long(rec.size())); ++i)
    if (std::abs(rec[i]) > 2) return false;
  return true;
}

double ms(double samples) { return samples * 1000.0 / kRate; }

struct Play {
  std::string file;
  Samples samples;
  Clock::time_point clicked;
  double clickAt = 0;  // the click as a sample index of the recording
  long onset = -1;     // where the file's first sample was heard
};

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// A short loop with no seam of its own: whole periods of a chord, so a gap
// or a click where it wraps around would show in the recording.
void writeLoop(const fs::path& file, int frames) {
  Samples s(frames);
  for (int i = 0; i < frames; ++i) {
    const double t = double(i) / frames;
    s[i] = static_cast<std::int16_t>(9000 * std::sin(2 * M_PI * 40 * t) + 6000 * std::sin(2 * M_PI * 63 * t) +
                                     3000 * std::sin(2 * M_PI * 97 * t));
  }
  std::ofstream out(file, std::ios::binary);
  auto put = [&](std::uint32_t v, int bytes) {
    for (int b = 0; b < bytes; ++b) out.put(static_cast<char>(v >> (8 * b)));
  };
  out << "RIFF";
  put(36 + frames * 2, 4);
  out << "WAVEfmt ";
  put(16, 4), put(1, 2), put(1, 2), put(kRate, 4), put(kRate * 2, 4), put(2, 2), put(16, 2);
  out << "data";
  put(frames * 2, 4);
  out.write(reinterpret_cast<const char*>(s.data()), frames * 2);
}

class SoundServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!server_.start(why)) GTEST_SKIP() << why;
    server_.exportEnvironment();
    ASSERT_TRUE(recorder_.start(why)) << why;
    char tmpl[] = "/tmp/fumac-sound-work-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    work_ = tmpl;
    fs::create_directories(work_ / "music");
    for (int n = 1; n <= 3; ++n) {
      const std::string name = "skladba" + std::to_string(n) + ".wav";
      if (fs::exists(programDir() / "music" / name))
        fs::copy_file(programDir() / "music" / name, work_ / "music" / name);
    }
    player_.emplace(work_, programDir() / "sounds", work_ / "music", programDir());
    // As the game does a moment after it starts; ready once the server
    // has the game as a client, however long that takes on a busy machine.
    player_->warmUp();
    ASSERT_TRUE(server_.waitForClient("Fumač")) << "the game never reached the sound server";
  }
  void TearDown() override {
    if (player_) player_->shutdown();
    recorder_.stop();
    std::error_code ec;
    if (!work_.empty()) fs::remove_all(work_, ec);
  }

  // The player's calls return at once; how long the longest one took.
  template <class F>
  Clock::time_point timed(F&& call) {
    const auto t = Clock::now();
    call();
    longestCall_ = std::max(longestCall_, Clock::now() - t);
    return t;
  }
  Play play(const std::string& file) {
    Play p{file, expected(programDir() / "sounds" / file), {}, 0, -1};
    p.clicked = timed([&] { player_->play(file); });
    return p;
  }
  // Waits until `t`, at most a few seconds.
  static void until(Clock::time_point t) { std::this_thread::sleep_until(std::min(t, Clock::now() + 10s)); }
  static Clock::duration lengthOf(const Samples& s) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(double(s.size()) / kRate));
  }

  // The recording once it holds everything up to now and a little more.
  Samples recording() {
    const auto end = Clock::now();
    const auto deadline = end + 5s;
    while (Clock::now() < deadline && recorder_.indexAt(end) + kRate / 5 > double(recorder_.sampleCount()))
      std::this_thread::sleep_for(10ms);
    return recorder_.samples();
  }
  // From a click to when the server put out the first sample of the sound.
  double latencyMs(const Play& p) const {
    return std::chrono::duration<double, std::milli>(recorder_.arrivalOf(std::size_t(p.onset)) - p.clicked).count();
  }
  // Finds where each sound began, near its click.
  void findOnsets(const Samples& rec, std::vector<Play*> plays, const Samples* base = nullptr, long baseAt = 0) {
    for (Play* p : plays) {
      p->clickAt = recorder_.indexAt(p->clicked);
      auto at = findOnset(rec, p->samples, long(p->clickAt - kRate * 0.02), long(p->clickAt + kRate * 1.0), base,
                          baseAt);
      EXPECT_TRUE(at) << p->file << " was not heard within a second of its start";
      p->onset = at ? *at : -1;
    }
  }
  // `p` was heard from its onset until `next` was asked for, and nothing of
  // it after `next` began (how soon that was is for the bench to tell).
  void expectReplaced(const Samples& rec, const Play& p, const Play& next) {
    // (Where the next one begins, its first samples may happen to match.)
    const long heard = std::min(matchLength(rec, p.onset, p.samples), next.onset - p.onset);
    EXPECT_GE(p.onset + heard, long(next.clickAt - kRate * 0.01))
        << p.file << " broke off " << ms(next.clickAt - p.onset - heard) << " ms before " << next.file
        << " was asked for";
    EXPECT_TRUE(silent(rec, p.onset + heard, next.onset)) << p.file << " was heard with " << next.file;
    replacedGaps_.push_back(ms(next.onset - p.onset - heard));
  }

  PulseServer server_;
  MonitorRecorder recorder_{server_};
  fs::path work_;
  std::optional<qt::SoundPlayer> player_;
  Clock::duration longestCall_{};
  std::vector<double> replacedGaps_;  // ms of silence between a sound and the next
};

// The game's 22 sounds in turn: some played to their end (the next one comes
// a little after), the others replaced while they still play.
TEST_F(SoundServerTest, SoundsAreHeardWholeAndAReplacedOneStopsAtOnce) {
  std::vector<std::pair<std::size_t, std::string>> bySize;
  for (const auto& e : fs::directory_iterator(programDir() / "sounds"))
    if (e.path().extension() == ".wav") bySize.push_back({fs::file_size(e.path()), e.path().filename().string()});
  ASSERT_EQ(bySize.size(), 22u);
  // The eight shortest are heard to their end, the others are replaced
  // after a while (ms); they come two replaced, one whole, and so on.
  std::sort(bySize.begin(), bySize.end());
  const int cutAfter[] = {180, 420, 260, 650, 90, 330, 520, 240};
  std::vector<std::pair<std::string, int>> seq;
  for (std::size_t w = 0, c = 8; w < 8 || c < bySize.size();) {
    for (int k = 0; k < 2 && c < bySize.size(); ++k, ++c) seq.push_back({bySize[c].second, cutAfter[c % 8]});
    if (w < 8) seq.push_back({bySize[w++].second, 0});
  }
  ASSERT_GE(seq.size(), 20u);

  std::vector<Play> plays;
  for (const auto& [file, cutMs] : seq) {
    plays.push_back(play(file));
    const Play& p = plays.back();
    until(p.clicked + (cutMs ? std::chrono::milliseconds(cutMs) : lengthOf(p.samples) + 250ms));
  }
  const Samples rec = recording();
  std::vector<Play*> all;
  for (auto& p : plays) all.push_back(&p);
  findOnsets(rec, all);
  if (const char* dump = std::getenv("FUMAC_SOUND_DUMP")) {
    std::ofstream(dump, std::ios::binary).write(reinterpret_cast<const char*>(rec.data()), rec.size() * 2);
    std::ofstream list(std::string(dump) + ".txt");
    for (auto& p : plays) list << p.file << " " << p.clickAt << "\n";
  }

  std::vector<double> latency;
  for (std::size_t i = 0; i < plays.size(); ++i) {
    const Play& p = plays[i];
    if (p.onset < 0) continue;
    latency.push_back(latencyMs(p));
    const long len = long(p.samples.size());
    const Play* next = i + 1 < plays.size() && plays[i + 1].onset >= 0 ? &plays[i + 1] : nullptr;
    if (next && next->onset < p.onset + len) {
      expectReplaced(rec, p, *next);
      continue;
    }
    const long heard = matchLength(rec, p.onset, p.samples);
    EXPECT_EQ(heard, len) << p.file << " broke off after " << ms(heard) << " of " << ms(len) << " ms";
    // Then silence: it is over, and nothing of it comes again.
    EXPECT_TRUE(silent(rec, p.onset + len, next ? next->onset : long(rec.size()))) << p.file << ": sound after its end";
  }
  ASSERT_EQ(latency.size(), plays.size());
  // How fast: for the bench (bench/sound-latency.sh), not asserted here.
  const double longestCallMs = std::chrono::duration<double, std::milli>(longestCall_).count();

  const std::vector<double> later(latency.begin() + 1, latency.end());
  std::printf("click-to-sound: first %.1f ms; later (%zu): median %.1f ms, worst %.1f ms; longest call %.2f ms\n",
              latency.front(), later.size(), median(later), *std::max_element(later.begin(), later.end()),
              longestCallMs);
  std::printf("replaced (%zu): silence between the two median %.1f ms, worst %.1f ms\n", replacedGaps_.size(),
              median(replacedGaps_), *std::max_element(replacedGaps_.begin(), replacedGaps_.end()));
  for (const Play& p : plays) std::printf("  %-22s %6.1f ms\n", p.file.c_str(), latencyMs(p));
  if (const char* out = std::getenv("FUMAC_SOUND_REPORT")) {
    std::ofstream f(out, std::ios::app);
    f << "first " << latency.front() << "\nlater";
    for (double l : later) f << " " << l;
    f << "\ngap";
    for (double g : replacedGaps_) f << " " << g;
    f << "\n";
  }
}

// Music: a piece replaced by another, a voice over the music (both heard,
// the music goes on), the music stopped, and a loop that wraps without a
// seam.
TEST_F(SoundServerTest, MusicLoopsUnderTheSoundsAndStops) {
  constexpr float kMusicVolume = 0.45f;  // the music channel's volume
  for (int n = 1; n <= 2; ++n)
    ASSERT_TRUE(fs::exists(work_ / "music" / ("skladba" + std::to_string(n) + ".wav")));
  const int loopFrames = kRate * 7 / 20;  // 0.35 s
  writeLoop(work_ / "music" / "loop.wav", loopFrames);

  Play first{"skladba1.wav", expected(work_ / "music" / "skladba1.wav", kMusicVolume), {}, 0, -1};
  Play second{"skladba2.wav", expected(work_ / "music" / "skladba2.wav", kMusicVolume), {}, 0, -1};
  Play loop{"loop.wav", expected(work_ / "music" / "loop.wav", kMusicVolume), {}, 0, -1};
  first.clicked = timed([&] { player_->playMusic(first.file); });
  until(first.clicked + 900ms);
  second.clicked = timed([&] { player_->playMusic(second.file); });
  until(second.clicked + 500ms);
  Play voice = play("dealer1.wav");
  until(voice.clicked + lengthOf(voice.samples) + 300ms);
  const auto stopped = timed([&] { player_->stopMusic(); });
  until(stopped + 400ms);
  loop.clicked = timed([&] { player_->playMusic(loop.file); });
  until(loop.clicked + 1300ms);
  const auto loopStopped = timed([&] { player_->stopMusic(); });
  until(loopStopped + 300ms);
  const Samples rec = recording();

  findOnsets(rec, {&first, &second});
  ASSERT_GE(first.onset, 0);
  ASSERT_GE(second.onset, 0);
  expectReplaced(rec, first, second);
  // The voice over the music: what was heard, less the music, is the voice.
  findOnsets(rec, {&voice}, &second.samples, second.onset);
  ASSERT_GE(voice.onset, 0);
  const long voiceLen = long(voice.samples.size());
  EXPECT_EQ(matchLength(rec, voice.onset, voice.samples, &second.samples, second.onset), voiceLen)
      << "the voice over the music was not heard whole";
  // The music went on under it and until it was stopped, then silence.
  const long musicHeard = matchLength(rec, second.onset, second.samples, &voice.samples, voice.onset);
  const double stopAt = recorder_.indexAt(stopped);
  EXPECT_GE(second.onset + musicHeard, long(stopAt - kRate * 0.01)) << "the music stopped before it was stopped";
  EXPECT_LE(ms(second.onset + musicHeard - stopAt), 1000.0) << "the music went on after it was stopped";

  // The loop: the recording is the piece over and over, sample for sample.
  findOnsets(rec, {&loop});
  ASSERT_GE(loop.onset, 0);
  EXPECT_TRUE(silent(rec, second.onset + musicHeard, loop.onset)) << "sound between the pieces";
  long heard = 0;
  while (loop.onset + heard < long(rec.size()) &&
         std::abs(rec[loop.onset + heard] - loop.samples[heard % loopFrames]) <= 2)
    ++heard;
  EXPECT_GE(heard, 3L * loopFrames) << "the loop broke after " << ms(heard) << " ms (it wraps every "
                                    << ms(loopFrames) << " ms)";
  EXPECT_LE(ms(loop.onset + heard - recorder_.indexAt(loopStopped)), 1000.0) << "the loop went on after the stop";
  EXPECT_TRUE(silent(rec, loop.onset + heard, long(rec.size()))) << "sound after the music stopped";
  std::printf("music: piece to piece %.1f ms, voice over music %.1f ms, loop %.1f ms after the click\n",
              latencyMs(second), latencyMs(voice), latencyMs(loop));
}

// The sound server dies while a voice and the music play, and comes back:
// meanwhile the game plays into nothing (no wait, no crash), and the next
// sound is heard again, whole, with nothing asked for while it was away.
// Then music that was playing when it died comes back by itself.
TEST_F(SoundServerTest, ReconnectsWhenTheServerComesBack) {
  ASSERT_TRUE(fs::exists(work_ / "music" / "skladba1.wav"));
  player_->playMusic("skladba1.wav");
  player_->play("dealer1.wav");
  std::this_thread::sleep_for(300ms);
  recorder_.stop();
  server_.stop();
  player_->play("dealer2.wav");
  player_->playMusic("skladba1.wav");
  std::this_thread::sleep_for(300ms);
  player_->stopMusic();

  std::string why;
  ASSERT_TRUE(server_.start(why)) << why;
  MonitorRecorder again(server_);
  ASSERT_TRUE(again.start(why)) << why;
  const Samples voice = expected(programDir() / "sounds" / "dealer1.wav");
  player_->play("dealer1.wav");
  // However busy the machine: the voice whole, and a moment after it.
  Samples rec;
  std::optional<long> at;
  for (const auto deadline = Clock::now() + 10s; Clock::now() < deadline;) {
    std::this_thread::sleep_for(lengthOf(voice) + 400ms);
    rec = again.samples();
    at = findOnset(rec, voice, 0, long(rec.size()));
    if (at && long(rec.size()) > *at + long(voice.size()) + 8000) break;
  }
  ASSERT_TRUE(at) << "no sound once the server was back";
  EXPECT_EQ(matchLength(rec, *at, voice), long(voice.size())) << "the sound was not heard whole";
  EXPECT_TRUE(silent(rec, 0, *at)) << "something asked for while the server was away was played";
  EXPECT_TRUE(silent(rec, *at + long(voice.size()), long(rec.size()))) << "sound after the voice";

  // It dies again while a piece plays. Nothing more is asked for, yet once
  // the server is back the piece is heard again from its beginning, sample
  // for sample, until it is stopped; then nothing.
  player_->playMusic("skladba1.wav");
  std::this_thread::sleep_for(300ms);
  again.stop();
  server_.stop();
  // Back where the game looks for it only once the recording runs, so the
  // game cannot find it before the recorder does, however busy the machine.
  std::this_thread::sleep_for(2500ms);
  ASSERT_TRUE(server_.start(why, true)) << why;
  MonitorRecorder third(server_);
  ASSERT_TRUE(third.start(why)) << why;
  ASSERT_TRUE(server_.reveal(why)) << why;
  const auto back = Clock::now();
  const Samples music = expected(work_ / "music" / "skladba1.wav", 0.45f);
  std::optional<long> musicAt;
  for (const auto deadline = back + 10s; !musicAt && Clock::now() < deadline;) {
    std::this_thread::sleep_for(200ms);
    const Samples r = third.samples();
    musicAt = findOnset(r, music, 0, long(r.size()));
  }
  ASSERT_TRUE(musicAt) << "the music did not come back by itself within 10 s of the server";
  std::this_thread::sleep_for(1s);
  const auto stopped = Clock::now();
  player_->stopMusic();
  std::this_thread::sleep_for(600ms);
  const Samples rec2 = third.samples();
  const double stopAt = third.indexAt(stopped);
  EXPECT_TRUE(silent(rec2, 0, *musicAt)) << "sound before the music came back";
  const long heard = matchLength(rec2, *musicAt, music);
  EXPECT_GE(*musicAt + heard, long(stopAt - kRate * 0.01)) << "the music broke off after " << ms(heard) << " ms";
  EXPECT_LE(ms(*musicAt + heard - stopAt), 1000.0) << "the music went on after it was stopped";
  EXPECT_TRUE(silent(rec2, *musicAt + heard, long(rec2.size()))) << "sound after the music was stopped";
  std::printf("music back %.1f ms after the server answered again\n",
              std::chrono::duration<double, std::milli>(third.arrivalOf(std::size_t(*musicAt)) - back).count());
}

}  // namespace
}  // namespace fumac::soundtest

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
