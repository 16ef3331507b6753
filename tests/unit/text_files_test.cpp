/*
 * Checks TextFiles on real files in a fresh temporary folder per test. writeLines stores lines in
 * a code page with CRLF breaks; readLines decodes them and reports a failure by error number or
 * refusal, worded in Czech by czechReason. appendLine adds to a file, and snapshot and restore put
 * a file back. Each TextFiles is given the test folder for Place::Program and its work subfolder
 * for Place::Working, as the appended file landing in work shows. A write goes through a temporary
 * file named after its target, so a failed write leaves the old file and removeLeftoverTemporaries
 * must spare a temporary still in use.
 */
#include "platform/text_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cerrno>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/cp1250.h"

namespace fumac {
namespace {

namespace fs = std::filesystem;

class TextFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Seeding from random_device gives each run its own folder name, so runs at once do not share
    // files.
    std::mt19937_64 rng{std::random_device{}()};
    dir = fs::temp_directory_path() / ("fumac-files-" + std::to_string(rng()));
    fs::create_directories(dir / "work");
  }
  void TearDown() override { fs::remove_all(dir); }
  // Binary mode returns the file's bytes without newline translation.
  std::string raw(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  fs::path dir;
};

TEST_F(TextFilesTest, WritesCrLfLinesInTheCzechCodePageAndReadsThemBack) {
  TextFiles files(dir, dir / "work");
  // A character the code page cannot hold, like the last one here, is written as "?" and so reads
  // back as "?".
  std::vector<std::string> lines{"Příliš žluťoučký kůň", "", "7,5", "€ a ☺"};
  ASSERT_EQ(files.writeLines(Place::Program, "Data/sav.dat", lines), "");  // creates Data/
  EXPECT_EQ(raw(dir / "Data" / "sav.dat"),
            "P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2\r\n\r\n7,5\r\n\x80 a ?\r\n");
  ReadResult r = files.readLines(Place::Program, "Data/sav.dat");
  ASSERT_TRUE(r.ok);
  std::vector<std::string> back{"Příliš žluťoučký kůň", "", "7,5", "€ a ?"};
  EXPECT_EQ(r.lines, back);
}

TEST_F(TextFilesTest, BytesTheCodePageLeavesUnusedAreWrittenBackAsTheyWere) {
  // Reading and then writing must reproduce every byte, the CRLF included.
  const std::string bytes = "a\x81\x83\x88\x90\x98z\r\n";
  std::ofstream(dir / "odd.txt", std::ios::binary) << bytes;
  TextFiles files(dir, dir / "work");
  ReadResult r = files.readLines(Place::Program, "odd.txt");
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(files.writeLines(Place::Program, "again.txt", r.lines), "");
  EXPECT_EQ(raw(dir / "again.txt"), bytes);
}

TEST_F(TextFilesTest, ReadsBareLineFeedsAndALastLineWithoutBreak) {
  std::ofstream(dir / "a.txt", std::ios::binary) << "jedna\r\ndva\ntri";
  TextFiles files(dir, dir / "work");
  ReadResult r = files.readLines(Place::Program, "a.txt");
  ASSERT_TRUE(r.ok);
  // Both break styles end a line, and a missing final break adds no empty line.
  EXPECT_EQ(r.lines, (std::vector<std::string>{"jedna", "dva", "tri"}));
}

TEST_F(TextFilesTest, AFailedReadKeepsWhyAndIsWordedInCzechWhereShown) {
  std::filesystem::create_directories(dir / "Data" / "folder.dat");
  // One byte over kMaxTextFileBytes is refused as TooLarge with errorNumber 0, since no system
  // call failed.
  std::ofstream(dir / "big.dat", std::ios::binary) << std::string(kMaxTextFileBytes + 1, 'x');
  struct Case {
    const char* file;
    int errorNumber;
    Refusal refused;
    const char* reason;
  };
  const Case cases[] = {
      {"Data/sav3.dat", ENOENT, Refusal::None, "soubor nebo složka neexistuje"},
      {"Data/folder.dat", EISDIR, Refusal::None, "místo souboru je tam složka"},
      {"big.dat", 0, Refusal::TooLarge, "soubor je nepřiměřeně velký"},
  };
  TextFiles files(dir, dir / "work");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ReadResult r = files.readLines(Place::Program, c.file);
    EXPECT_FALSE(r.ok);
    // A failed read yields no partial lines.
    EXPECT_TRUE(r.lines.empty());
    EXPECT_EQ(r.errorNumber, c.errorNumber);
    EXPECT_EQ(r.refused, c.refused);
    EXPECT_EQ(czechReason(r), c.reason);
  }
}

TEST_F(TextFilesTest, AppendingCreatesTheFileAndAddsLines) {
  TextFiles files(dir, dir / "work");
  EXPECT_EQ(files.appendLine(Place::Working, "Spusteni.txt", "Petr15Zapnutí Fumače"), "");
  EXPECT_EQ(files.appendLine(Place::Working, "Spusteni.txt", "Petr15Vypnurí Fumače"), "");
  // Each appended line ends in CRLF, and the first call creates the file.
  EXPECT_EQ(raw(dir / "work" / "Spusteni.txt"), "Petr15Zapnut\xED Fuma\xE8" "e\r\nPetr15Vypnur\xED Fuma\xE8" "e\r\n");
}

TEST_F(TextFilesTest, AWriteThatFailsMidwayLeavesThePreviousFileWhole) {
  TextFiles files(dir, dir / "work");
  std::vector<std::string> old(36, "100");
  ASSERT_EQ(files.writeLines(Place::Program, "Data/sav2.dat", old), "");
  const std::string before = raw(dir / "Data" / "sav2.dat");

  // The disk gives out after a few bytes of the new save.
  signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit tight = saved;
  // New content of 36 lines of 7 bytes each is stopped after 20 bytes.
  tight.rlim_cur = 20;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  std::string error = files.writeLines(Place::Program, "Data/sav2.dat", std::vector<std::string>(36, "99999"));
  // The limit is lifted before any assertion, so later cleanup can write.
  setrlimit(RLIMIT_FSIZE, &saved);

  EXPECT_EQ(error, "soubor by byl příliš velký");
  EXPECT_EQ(raw(dir / "Data" / "sav2.dat"), before);
  int files_left = 0;
  for (const auto& e : fs::directory_iterator(dir / "Data")) {
    (void)e;
    ++files_left;
  }
  // Only sav2.dat may remain; the temporary must be removed on failure.
  EXPECT_EQ(files_left, 1) << "no temporary file may stay behind";
}

// Two copies of the game on one folder: the one starting clears the
// leftovers of ended runs, never the save the other one is writing.
TEST_F(TextFilesTest, AStartingCopyLeavesAnotherCopysSaveInProgressAlone) {
  TextFiles running(dir, dir / "work"), starting(dir, dir / "work");
  fs::create_directories(dir / "Data");
  std::ofstream(dir / "Data" / "sav3.dat.tmpAbC123", std::ios::binary) << "left by a crash\r\n";
  int temporaries = 0;
  const std::string error = running.writeLines(
      Place::Program, "Data/sav2.dat", {"jedna", "dva"}, [&](const std::vector<std::string>&) {
        for (const auto& e : fs::directory_iterator(dir / "Data"))
          temporaries += e.path().filename().string().rfind("sav2.dat.tmp", 0) == 0;
        starting.removeLeftoverTemporaries(Place::Program, "Data");
        return std::string();
      });
  EXPECT_EQ(temporaries, 1);
  EXPECT_EQ(error, "");
  EXPECT_EQ(raw(dir / "Data" / "sav2.dat"), "jedna\r\ndva\r\n");
  EXPECT_FALSE(fs::exists(dir / "Data" / "sav3.dat.tmpAbC123")) << "a leftover nobody writes is still removed";
}

// A link that leads round in a circle where the folder should be: the
// player reads what is wrong in words, reading and writing alike.
TEST_F(TextFilesTest, ALinkLoopInThePathIsWorded) {
  // A relative link named Data that points at "Data" resolves to itself, giving ELOOP.
  fs::create_symlink("Data", dir / "Data");
  TextFiles files(dir, dir / "work");
  const ReadResult r = files.readLines(Place::Program, "Data/loa.dat");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.errorNumber, ELOOP);
  EXPECT_EQ(czechReason(r), "odkazy v cestě vedou dokola");
  EXPECT_EQ(files.writeLines(Place::Program, "Data/sav.dat", {"1"}), "odkazy v cestě vedou dokola");
}

TEST_F(TextFilesTest, AFolderInTheWayIsReportedNotCrashedOn) {
  fs::create_directories(dir / "Data" / "sav.dat");
  TextFiles files(dir, dir / "work");
  EXPECT_NE(files.writeLines(Place::Program, "Data/sav.dat", {"1"}), "");
  EXPECT_FALSE(files.readLines(Place::Program, "Data/sav.dat").ok);
}

}  // namespace
}  // namespace fumac

namespace fumac {
namespace {

TEST_F(TextFilesTest, ASnapshotPutsAFileBackByteForByteOrRemovesWhatWasNotThere) {
  TextFiles files(dir, dir / "work");
  // Bare line feeds and a byte the code page leaves unused: nothing a
  // decode and encode would keep as it was.
  const std::string old = "star\xe1\nhra\x98";
  fs::create_directories(dir / "Data");
  { std::ofstream(dir / "Data/sav.dat", std::ios::binary) << old; }
  const TextFiles::Snapshot was = files.snapshot(Place::Program, "Data/sav.dat");
  // A snapshot of an absent file makes restore delete whatever was written there since.
  const TextFiles::Snapshot none = files.snapshot(Place::Program, "Data/sav3.dat");
  ASSERT_EQ(files.writeLines(Place::Program, "Data/sav.dat", {"nová"}), "");
  ASSERT_EQ(files.writeLines(Place::Program, "Data/sav3.dat", {"nová"}), "");
  EXPECT_EQ(files.restore(Place::Program, "Data/sav.dat", was), "");
  EXPECT_EQ(raw(dir / "Data/sav.dat"), old);
  EXPECT_EQ(files.restore(Place::Program, "Data/sav3.dat", none), "");
  EXPECT_FALSE(fs::exists(dir / "Data/sav3.dat"));
  // What could not be read cannot be put back, and says why.
  fs::create_directories(dir / "Data/slozka");
  // A folder cannot be snapshotted as a file, so restore returns an error and leaves the folder
  // standing.
  const TextFiles::Snapshot folder = files.snapshot(Place::Program, "Data/slozka");
  EXPECT_NE(files.restore(Place::Program, "Data/slozka", folder), "");
  EXPECT_TRUE(fs::is_directory(dir / "Data/slozka"));
}

}  // namespace
}  // namespace fumac
