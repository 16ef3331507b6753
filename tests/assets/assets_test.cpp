// Every picture and sound the game names is in assets/ and loads.
#include <QGuiApplication>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <regex>
#include <map>
#include <set>
#include <vector>
#include <sstream>

#include "platform/headless/headless_platform.h"
#include "platform/qt/sound_module/wav_decoder.h"
#include "shell/game.h"

namespace fumac {
namespace {

namespace fs = std::filesystem;
const fs::path kSource = FUMAC_SOURCE_DIR;

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The pictures every control of the three windows shows.
std::set<std::string> picturesNamed() {
  HeadlessPlatform pf(fs::temp_directory_path(), fs::temp_directory_path());
  Game game(pf);
  std::set<std::string> names;
  for (Window* w : game.windows()) {
    if (!w->picture().empty()) names.insert(w->picture());
    for (Control* c : w->all())
      if (!c->picture().empty()) names.insert(c->picture());
  }
  return names;
}

// The sound files named anywhere in the game's code.
std::set<std::string> soundsNamed() {
  std::set<std::string> names;
  std::regex wav("\"([^\"/\\\\]+\\.wav)\"");
  for (const char* dir : {"shell", "rules", "town", "characters", "secondtown", "state"}) {
    if (!fs::exists(kSource / dir)) continue;
    for (const auto& e : fs::recursive_directory_iterator(kSource / dir)) {
      std::string text = readAll(e.path());
      for (std::sregex_iterator it(text.begin(), text.end(), wav), end; it != end; ++it)
        names.insert((*it)[1]);
    }
  }
  return names;
}

// Checks one WAV file: RIFF/WAVE, PCM format, samples inside the file.
void expectPlainWav(const fs::path& p) {
  const std::string n = p.filename().string();
  ASSERT_TRUE(fs::exists(p)) << n;
  std::string d = readAll(p);
  ASSERT_GE(d.size(), 44u) << n;
  EXPECT_EQ(d.substr(0, 4), "RIFF") << n;
  EXPECT_EQ(d.substr(8, 4), "WAVE") << n;
  bool fmt = false, data = false;
  for (std::size_t at = 12; at + 8 <= d.size();) {
    std::uint32_t size;
    std::memcpy(&size, d.data() + at + 4, 4);
    std::string id = d.substr(at, 4);
    if (id == "fmt ") {
      std::uint16_t format, channels;
      std::memcpy(&format, d.data() + at + 8, 2);
      std::memcpy(&channels, d.data() + at + 10, 2);
      EXPECT_EQ(format, 1) << n << ": PCM";
      EXPECT_GE(channels, 1) << n;
      fmt = true;
    } else if (id == "data") {
      EXPECT_GT(size, 0u) << n;
      EXPECT_LE(at + 8 + size, d.size()) << n << ": the samples run past the file";
      data = true;
    }
    at += 8 + size + (size & 1);
  }
  EXPECT_TRUE(fmt && data) << n;
}

void expectSvg(const fs::path& p) {
  ASSERT_TRUE(fs::exists(p)) << p;
  QSvgRenderer r(QString::fromStdString(p.string()));
  EXPECT_TRUE(r.isValid()) << p;
  EXPECT_FALSE(r.viewBoxF().isEmpty()) << p;
}

TEST(Assets, EveryPictureTheWindowsShowExistsAndParses) {
  auto names = picturesNamed();
  ASSERT_FALSE(names.empty());
  for (const auto& n : names) expectSvg(kSource / "assets" / "pictures" / (n + ".svg"));
}

TEST(Assets, EveryPictureFileParses) {
  int count = 0;
  for (const auto& e : fs::directory_iterator(kSource / "assets" / "pictures")) {
    if (e.path().extension() != ".svg") continue;
    expectSvg(e.path());
    ++count;
  }
  EXPECT_GE(count, 28);
}

TEST(Assets, EverySoundTheCodeNamesIsAPlainWav) {
  auto names = soundsNamed();
  ASSERT_FALSE(names.empty());
  for (const auto& n : names) expectPlainWav(kSource / "assets" / "sounds" / fs::u8path(n));
}

TEST(Assets, AllTwentyTwoSoundsOfTheGameAreThere) {
  std::vector<std::string> all{"bigdaddyhopodnik.wav", "bigdaddypoprava.wav", "cikáni.wav",
                               "kluk1.wav", "rokáč.wav", "shoot.wav"};
  for (int i = 1; i <= 6; ++i) all.push_back("bigdaddy" + std::to_string(i) + ".wav");
  for (int i = 1; i <= 10; ++i) all.push_back("dealer" + std::to_string(i) + ".wav");
  ASSERT_EQ(all.size(), 22u);
  for (const auto& n : all) expectPlainWav(kSource / "assets" / "sounds" / fs::u8path(n));
}

// A language's own voices (sounds/<language>/) stand each for a sound of the
// game, in the same plain format.
TEST(Assets, EveryVoiceOfAnotherLanguageStandsForASoundOfTheGame) {
  int voices = 0;
  for (const auto& folder : fs::directory_iterator(kSource / "assets" / "sounds")) {
    if (!folder.is_directory()) continue;
    for (const auto& e : fs::directory_iterator(folder.path())) {
      EXPECT_TRUE(fs::is_regular_file(kSource / "assets" / "sounds" / e.path().filename())) << e.path();
      expectPlainWav(e.path());
      ++voices;
    }
  }
  EXPECT_GE(voices, 18);  // the English voices: every spoken line and the mugging
}

// A tail of digital silence, so that no player cuts off the sound itself.
TEST(Assets, EverySoundEndsInATailOfSilence) {
  for (const auto& e : fs::recursive_directory_iterator(kSource / "assets" / "sounds")) {
    if (!e.is_regular_file()) continue;
    sound::Pcm pcm;
    std::string why;
    ASSERT_TRUE(sound::loadWav(e.path().string(), pcm, why)) << e.path() << ": " << why;
    const std::size_t tail = pcm.rate / 10;
    ASSERT_GT(pcm.samples.size(), tail);
    EXPECT_TRUE(std::all_of(pcm.samples.end() - tail, pcm.samples.end(), [](std::int16_t s) { return s == 0; }))
        << e.path().filename() << " does not end in 0.1 s of silence";
  }
}

// The three pieces of "Hudba": they decode, last long enough not to tire,
// fit in 2 MB together, and join end to start without a click.
TEST(Assets, TheMusicLoopsWithoutAClick) {
  std::uintmax_t bytes = 0;
  for (int n = 1; n <= 3; ++n) {
    const fs::path file = kSource / "assets" / "music" / ("skladba" + std::to_string(n) + ".wav");
    sound::Pcm pcm;
    std::string why;
    ASSERT_TRUE(sound::loadWav(file.string(), pcm, why)) << file << ": " << why;
    bytes += fs::file_size(file);
    EXPECT_EQ(pcm.channels, 1) << file;
    EXPECT_EQ(pcm.rate, 22050) << file;
    const double seconds = double(pcm.frames()) / pcm.rate;
    EXPECT_GE(seconds, 20.0) << file;
    EXPECT_LE(seconds, 90.0) << file;
    // The step from the last sample to the first is no bigger than the
    // steps the music itself takes.
    int steepest = 0;
    for (std::size_t i = 1; i < pcm.samples.size(); ++i)
      steepest = std::max(steepest, std::abs(pcm.samples[i] - pcm.samples[i - 1]));
    EXPECT_LE(std::abs(pcm.samples.front() - pcm.samples.back()), steepest / 4) << file << ": a click at the loop";
  }
  EXPECT_LE(bytes, 2u * 1024 * 1024);
}

// The game's own assets stay under 5 MB; each further language's voices
// (sounds/<language>/) under 2.5 MB of their own.
TEST(Assets, StaySmall) {
  std::uintmax_t total = 0;
  std::map<std::string, std::uintmax_t> voices;
  const fs::path sounds = kSource / "assets" / "sounds";
  for (const auto& e : fs::recursive_directory_iterator(kSource / "assets")) {
    if (!e.is_regular_file()) continue;
    if (e.path().parent_path().parent_path() == sounds) voices[e.path().parent_path().filename().string()] += e.file_size();
    else total += e.file_size();
  }
  EXPECT_LT(total, 5u * 1024 * 1024);
  for (const auto& [language, bytes] : voices) EXPECT_LT(bytes, 5u * 512 * 1024) << language;
}

}  // namespace
}  // namespace fumac

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
