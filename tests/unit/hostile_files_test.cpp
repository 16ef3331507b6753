// Files and surroundings a player's machine may throw at the game: pipes,
// devices and huge files where the game's files should be, sound files that
// lie about their size, a file-size limit, a working folder that has been
// deleted. The game refuses them with a Czech
// message and goes on; it never hangs, dies or leaves a stray file behind.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include "platform/headless/headless_platform.h"
#include "platform/process_setup.h"
#include "platform/qt/sound_module/wav_decoder.h"
#include "shell/game.h"
#include "shell/save_slots.h"

namespace fumac {
namespace {

namespace fs = std::filesystem;

class HostileFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::mt19937_64 rng{std::random_device{}()};
    dir = fs::temp_directory_path() / ("fumac-hostile-" + std::to_string(rng()));
    fs::create_directories(dir / "Data");
    std::ofstream(dir / "Data" / "loa.dat", std::ios::binary) << "Pozice1\r\nPozice2\r\nPozice3\r\n";
  }
  void TearDown() override { fs::remove_all(dir); }

  // Starts a game and enters it as a player would; every box is noted and closed.
  void enter() {
    pf = std::make_unique<HeadlessPlatform>(dir, dir);
    pf->whileBoxOpen = [this] {
      boxes.push_back(pf->boxes().back()->text);
      pf->closeTopBox();
    };
    game = std::make_unique<Game>(*pf);
    game->start();
    game->intro["Text1"].setCaption("Petr");
    game->intro["Text2"].setCaption("15");
    game->intro["Image6"].onClick();
  }

  // Puts a hostile thing where a file of the game belongs.
  enum class Thing { Pipe, Device, Huge };
  void place(Thing t, const fs::path& p) {
    fs::remove(p);
    if (t == Thing::Pipe) {
      ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
    }
    if (t == Thing::Device) fs::create_symlink("/dev/zero", p);
    if (t == Thing::Huge) std::ofstream(p, std::ios::binary) << std::string(200 * 1024, '1');
  }
  static std::string reason(Thing t) { return t == Thing::Huge ? kFileTooLarge : kNotAPlainFile; }

  std::vector<std::string> dataFiles() {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir / "Data")) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  fs::path dir;
  std::unique_ptr<HeadlessPlatform> pf;
  std::unique_ptr<Game> game;
  std::vector<std::string> boxes;
};

TEST_F(HostileFiles, APipeADeviceOrAHugeFileAsASaveSlotIsRefusedAtOnce) {
  for (Thing t : {Thing::Pipe, Thing::Device, Thing::Huge}) {
    boxes.clear();
    enter();
    game->s.penize = 555;
    place(t, dir / "Data" / "sav2.dat");
    boxes.clear();
    game->saveSlots->load(2);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Hru z této pozice nelze načíst: " + reason(t) + ". Rozehraná hra zůstala beze změny.");
    EXPECT_EQ(game->s.penize.text(), "555");
    game.reset();
  }
}

TEST_F(HostileFiles, APipeADeviceOrAHugeFileAsTheSlotNamesIsReportedAndTheGameGoesOn) {
  for (Thing t : {Thing::Pipe, Thing::Device, Thing::Huge}) {
    place(t, dir / "Data" / "loa.dat");
    boxes.clear();
    enter();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Jména pozic nelze načíst: " + reason(t) + ". Pozice mají výchozí jména.");
    EXPECT_EQ(boxes[1].rfind("Vítej v této hře!", 0), 0u);
    EXPECT_TRUE(game->home.visible());
    EXPECT_EQ(game->home["pozice2"].caption(), "Pozice2");
    game.reset();
  }
}

TEST_F(HostileFiles, SlotNamesAreCutToWhatTheNamingFieldTakes) {
  std::ofstream(dir / "Data" / "loa.dat", std::ios::binary)
      << std::string(40000, 'x') << "\r\nP\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2\r\n\r\n";
  enter();
  EXPECT_EQ(game->home["pozice1"].caption(), std::string(15, 'x'));
  EXPECT_EQ(game->s.slotName(2).text(), "Příliš žluťoučk");
  EXPECT_EQ(game->home["pozice3"].caption(), "");
}

TEST_F(HostileFiles, AFileSizeLimitFailsTheSaveWithAMessageAndLeavesTheOldSaveWhole) {
  ignoreFileSizeSignal();  // as the program does at its start
  enter();
  game->saveSlots->save(3);
  game->saveSlots->confirmName();
  std::ifstream in(dir / "Data" / "sav3.dat", std::ios::binary);
  const std::string before((std::istreambuf_iterator<char>(in)), {});
  ASSERT_FALSE(before.empty());
  const auto filesBefore = dataFiles();

  game->s.penize = 123456789;
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit tight = saved;
  tight.rlim_cur = 40;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  boxes.clear();
  game->saveSlots->save(3);
  setrlimit(RLIMIT_FSIZE, &saved);

  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Hru se nepodařilo uložit: soubor by byl příliš velký. Předchozí uložená hra zůstala beze změny.");
  EXPECT_FALSE(game->home["Savus"].visible());
  std::ifstream again(dir / "Data" / "sav3.dat", std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), before);
  EXPECT_EQ(dataFiles(), filesBefore) << "no temporary file may stay behind";
}

// A save written as UTF-8 (in an editor, by another tool) loads with the
// name the player typed and is saved back in the game's code page; a name
// with letters the code page lacks is refused as typing refuses them, and
// a code-page name that merely looks like UTF-8 stays as it was.
TEST_F(HostileFiles, ASaveWrittenAsUtf8LoadsTheNameAsTyped) {
  enter();
  game->s.jmeno.setText("JMENO");
  game->saveSlots->save(2);
  game->saveSlots->confirmName();
  std::ifstream in(dir / "Data" / "sav2.dat", std::ios::binary);
  const std::string saved((std::istreambuf_iterator<char>(in)), {});
  const std::size_t at = saved.find("JMENO");
  ASSERT_NE(at, std::string::npos);
  struct Case {
    const char* bytes;      // the name's line in the file
    const char* loaded;     // the name in the game after loading; nullptr: refused
    const char* savedBack;  // the line when saved again
  };
  const Case cases[] = {
      {"\xC5\xBDlu\xC5\xA5ou\xC4\x8Dk\xC3\xBD k\xC5\xAF\xC5\x88", "Žluťoučký kůň", "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2"},
      {"\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2", "Žluťoučký kůň", "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2"},
      {"M\xCD\x8A" "A", "MÍŠA", "M\xCD\x8A" "A"},  // the code page's, though UTF-8 could read it
      {"Petr \xF0\x9F\x98\x80", nullptr, nullptr},
      {"\xE2\x82\xAC \xC5\x99", "€ ř", "\x80 \xF8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    std::string file = saved;
    file.replace(at, 5, c.bytes);
    std::ofstream(dir / "Data" / "sav2.dat", std::ios::binary) << file;
    game->s.jmeno.setText("Petr");
    boxes.clear();
    game->saveSlots->load(2);
    ASSERT_EQ(boxes.size(), 1u);
    if (!c.loaded) {
      EXPECT_EQ(boxes[0], "Hru z této pozice nelze načíst: text na řádku " + std::to_string(std::count(
                              saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1) +
                              " má písmena, která hra neumí zapsat. Rozehraná hra zůstala beze změny.");
      EXPECT_EQ(game->s.jmeno.text(), "Petr");
      continue;
    }
    EXPECT_EQ(boxes[0], "Hra byla úspěšně načtena");
    EXPECT_EQ(game->s.jmeno.text(), c.loaded);
    game->saveSlots->save(3);
    game->saveSlots->confirmName();
    std::ifstream back(dir / "Data" / "sav3.dat", std::ios::binary);
    std::string expected = saved;
    expected.replace(at, 5, c.savedBack);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(back)), {}), expected);
  }
}

// The launch log is a courtesy: a pipe, a device or a link in its place is
// neither waited on nor written through, and the game starts as ever.
TEST_F(HostileFiles, APipeADeviceOrALinkAsTheLaunchLogIsPassedOver) {
  const fs::path log = dir / "Spusteni.txt";
  const fs::path outside = dir / "outside.txt";
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE(c);
    if (c < 2) place(c == 0 ? Thing::Pipe : Thing::Device, log);
    if (c == 2) {
      fs::remove(log);
      std::ofstream(outside, std::ios::binary) << "someone else's\n";
      fs::create_symlink(outside, log);
    }
    boxes.clear();
    enter();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Vítej v této hře!", 0), 0u);
    EXPECT_TRUE(game->home.visible());
    game.reset();
  }
  std::ifstream in(outside, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "someone else's\n");
  EXPECT_TRUE(fs::is_symlink(log));
  TextFiles files(dir, dir);
  EXPECT_EQ(files.appendLine(Place::Working, "Spusteni.txt", "Petr15"), kALink);
  place(Thing::Pipe, log);
  EXPECT_EQ(files.appendLine(Place::Working, "Spusteni.txt", "Petr15"), kNotAPlainFile);
}

// A sound is looked up in the working folder first, so any file there may
// stand in its place: each is refused or read within bounds, at once, and
// never throws (the sound module's reader runs on a thread of its own).
TEST_F(HostileFiles, SoundFilesThatLieOrNeverEndAreRefusedOrReadWithinBounds) {
  auto le = [](std::uint32_t v, int bytes) {
    std::string out;
    for (int b = 0; b < bytes; ++b) out.push_back(static_cast<char>(v >> (8 * b)));
    return out;
  };
  // Stereo IMA ADPCM whose fact chunk claims 2^31 + 1 frames: one block of
  // real sound.
  std::string adpcm = "RIFF" + le(68, 4) + "WAVEfmt " + le(20, 4) + le(0x11, 2) + le(2, 2) + le(22050, 4) +
                      le(22050, 4) + le(16, 2) + le(4, 2) + le(2, 2) + le(9, 2) + "fact" + le(4, 4) +
                      le(0x80000001u, 4) + "data" + le(16, 4) + std::string(16, '\x11');
  std::ofstream(dir / "lies.wav", std::ios::binary) << adpcm;
  // A 4 GB file that holds nothing (sparse), with a header saying it is sound.
  {
    std::ofstream(dir / "huge.wav", std::ios::binary) << "RIFF" << le(0xfffffff0u, 4) << "WAVEfmt " << le(16, 4)
                                                      << le(1, 2) << le(1, 2) << le(22050, 4) << le(44100, 4)
                                                      << le(2, 2) << le(16, 2) << "data" << le(0xffffffc0u, 4);
    fs::resize_file(dir / "huge.wav", std::uintmax_t{4} << 30);
  }
  place(Thing::Pipe, dir / "pipe.wav");
  place(Thing::Device, dir / "zero.wav");
  fs::create_directories(dir / "folder.wav");

  for (const char* name : {"lies.wav", "huge.wav", "pipe.wav", "zero.wav", "folder.wav"}) {
    sound::Pcm pcm;
    std::string why;
    bool read = false;
    EXPECT_NO_THROW(read = sound::loadWav((dir / name).string(), pcm, why)) << name;
    if (read) {
      EXPECT_LE(pcm.samples.size(), 64u) << name;
    } else {
      EXPECT_FALSE(why.empty()) << name;
    }
  }
  sound::Pcm pcm;
  std::string why;
  EXPECT_FALSE(sound::loadWav((dir / "huge.wav").string(), pcm, why));
  EXPECT_EQ(why, "file too large");
}

TEST_F(HostileFiles, ADeletedWorkingFolderLeavesOnlyTheLaunchLogUnwritten) {
  const fs::path home = fs::current_path();
  const fs::path gone = dir / "gone";
  fs::create_directories(gone);
  ASSERT_EQ(::chdir(gone.c_str()), 0);
  fs::remove(gone);
  const fs::path work = workingFolder();
  EXPECT_TRUE(work.empty());
  TextFiles files(dir, work);
  EXPECT_NE(files.appendLine(Place::Working, "Spusteni.txt", "Petr15"), "");
  EXPECT_EQ(files.writeLines(Place::Program, "Data/sav.dat", {"1"}), "");
  ASSERT_EQ(::chdir(home.c_str()), 0);
}

// A request to end often comes as several signals at once (to the game and to
// its process group, as `timeout` and session managers send it): one orderly
// end. Only a signal that comes a while later ends a game stuck in its end.
TEST(EndRequests, SignalsAtOnceAreOneRequestAndALaterOneEndsAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto requestsSeen = [](int sig, int times) {
    const int fd = endRequestsOnSignals();
    if (fd < 0) std::_Exit(10);
    for (int i = 0; i < times; ++i) std::raise(i % 2 ? sig : SIGTERM);
    char bytes[8];
    std::_Exit(static_cast<int>(::read(fd, bytes, sizeof bytes)));
  };
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    EXPECT_EXIT(requestsSeen(sig, 1), ::testing::ExitedWithCode(1), "") << sig;
    EXPECT_EXIT(requestsSeen(sig, 3), ::testing::ExitedWithCode(1), "") << sig;
  }
  EXPECT_EXIT(
      {
        endRequestsOnSignals();
        std::raise(SIGINT);
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        std::raise(SIGINT);
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGINT), "");
}

}  // namespace
}  // namespace fumac
