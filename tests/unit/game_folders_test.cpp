// Where the game keeps its files: a build tree keeps everything next to the
// program, an installation keeps the player's files in the data folder.
#include "platform/game_folders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>

#include "fumac_install_dirs.h"

namespace fumac {
namespace {

namespace fs = std::filesystem;

// An unset variable reads as an empty string, so unset and empty look alike to gameFolders.
EnvLookup envOf(std::map<std::string, std::string> vars) {
  return [vars](const char* name) {
    auto it = vars.find(name);
    return it == vars.end() ? std::string() : it->second;
  };
}

void writeFile(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  // Binary mode keeps the \r\n line ends byte for byte.
  std::ofstream(p, std::ios::binary) << text;
}

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class GameFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::mt19937_64 rng{std::random_device{}()};
    // A random suffix keeps runs from sharing one temporary folder.
    dir = fs::temp_directory_path() / ("fumac-folders-" + std::to_string(rng()));
    bin = dir / "prefix" / "bin";
    // The shared folder sits where the install layout puts assets relative to bin; the seeded
    // loa.dat holds three slot names.
    shared = (bin / FUMAC_ASSETS_FROM_BIN).lexically_normal();
    fs::create_directories(bin);
    writeFile(shared / "Data" / "loa.dat", "Pozice1\r\nPozice2\r\nPozice3\r\n");
  }
  void TearDown() override { fs::remove_all(dir); }
  // The marker file is what makes gameFolders treat the tree as installed.
  void install() { writeFile(shared / FUMAC_INSTALL_MARKER, "installed\n"); }

  fs::path dir, bin, shared;
  const EnvLookup env = envOf({{"HOME", "/home/petr"}, {"XDG_DATA_HOME", "/data/petr"}});
};

TEST_F(GameFoldersTest, ABuildTreeKeepsEverythingNextToTheProgram) {
  // Shared files lying about without the marker are no installation.
  const GameFolders f = gameFolders(bin, "/work", env);
  EXPECT_FALSE(f.installed);
  EXPECT_EQ(f.assets, bin);
  EXPECT_EQ(f.data, bin);
  EXPECT_EQ(f.modules, bin);
  EXPECT_EQ(f.work, "/work");
  // An empty result means success; in a build tree nothing is copied.
  EXPECT_EQ(prepareDataFolder(f), "");
  EXPECT_FALSE(fs::exists(bin / "Data"));
}

TEST_F(GameFoldersTest, AnInstalledGameKeepsThePlayersFilesInTheDataFolder) {
  install();
  const GameFolders f = gameFolders(bin, "/work", env);
  EXPECT_TRUE(f.installed);
  EXPECT_EQ(f.assets, shared);
  EXPECT_EQ(f.modules, (bin / FUMAC_MODULES_FROM_BIN).lexically_normal());
  // The data folder is XDG_DATA_HOME plus "fumac".
  EXPECT_EQ(f.data, "/data/petr/fumac");
  EXPECT_EQ(f.work, "/data/petr/fumac");  // the launch log too, not the working folder
}

// XDG_DATA_HOME is used only when set, non-empty and absolute; otherwise HOME/.local/share is
// used.
TEST(PlayerDataFolder, FollowsXdgDataHomeWhenItIsAnAbsolutePath) {
  struct Case {
    std::map<std::string, std::string> env;
    fs::path expected;
  };
  const Case cases[] = {
      {{{"XDG_DATA_HOME", "/data/petr"}, {"HOME", "/home/petr"}}, "/data/petr/fumac"},
      {{{"HOME", "/home/petr"}}, "/home/petr/.local/share/fumac"},
      {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/petr"}}, "/home/petr/.local/share/fumac"},
      {{{"XDG_DATA_HOME", "relative/data"}, {"HOME", "/home/petr"}}, "/home/petr/.local/share/fumac"},
  };
  for (const Case& c : cases) EXPECT_EQ(playerDataFolder(envOf(c.env)), c.expected);
  // Without HOME, the account's home folder.
  EXPECT_TRUE(playerDataFolder(envOf({})).is_absolute());
}

TEST_F(GameFoldersTest, TheFirstRunGetsTheDefaultSlotNamesAndLaterRunsKeepThePlayers) {
  install();
  const GameFolders f = gameFolders(bin, "/work", envOf({{"XDG_DATA_HOME", (dir / "xdg").string()}}));
  // Shared files may be read-only; the player's copy must still be writable.
  fs::permissions(shared / "Data" / "loa.dat", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(prepareDataFolder(f), "");
  const fs::path names = dir / "xdg" / "fumac" / "Data" / "loa.dat";
  EXPECT_EQ(readFile(names), "Pozice1\r\nPozice2\r\nPozice3\r\n");
  EXPECT_TRUE((fs::status(names).permissions() & fs::perms::owner_write) != fs::perms::none);

  // A second run must keep the player's edited names and other files rather than copy the defaults
  // again.
  writeFile(names, "Ráno\r\n\r\nVečer\r\n");
  writeFile(names.parent_path() / "sav.dat", "save");
  EXPECT_EQ(prepareDataFolder(f), "");
  EXPECT_EQ(readFile(names), "Ráno\r\n\r\nVečer\r\n");
  EXPECT_EQ(readFile(names.parent_path() / "sav.dat"), "save");
}

// A link where the slot names belong is the player's: what it points to is
// never re-permissioned, nor made when it points nowhere.
TEST_F(GameFoldersTest, ALinkInPlaceOfTheSlotNamesIsLeftAlone) {
  install();
  const GameFolders f = gameFolders(bin, "/work", envOf({{"XDG_DATA_HOME", (dir / "xdg").string()}}));
  const fs::path names = dir / "xdg" / "fumac" / "Data" / "loa.dat";
  fs::create_directories(names.parent_path());
  const fs::path outside = dir / "outside";
  writeFile(outside, "not the game's");
  fs::permissions(outside, fs::perms::owner_read);
  fs::create_symlink(outside, names);
  EXPECT_EQ(prepareDataFolder(f), "");
  // The link's target keeps its read-only permissions and its text.
  EXPECT_EQ(fs::status(outside).permissions(), fs::perms::owner_read);
  EXPECT_EQ(readFile(outside), "not the game's");

  fs::remove(names);
  // With a dangling link, prepare still succeeds, creates no target and leaves the link in place.
  fs::create_symlink(dir / "nowhere", names);
  EXPECT_EQ(prepareDataFolder(f), "");
  EXPECT_FALSE(fs::exists(dir / "nowhere"));
  EXPECT_TRUE(fs::is_symlink(names));
}

TEST_F(GameFoldersTest, ADataFolderThatCannotBeMadeGivesTheReasonInCzech) {
  install();
  // A file in place of XDG_DATA_HOME blocks making the folder, and prepare returns the reason as a
  // Czech message.
  writeFile(dir / "blocked", "a file where the folder should be");
  const GameFolders f = gameFolders(bin, "/work", envOf({{"XDG_DATA_HOME", (dir / "blocked").string()}}));
  EXPECT_EQ(prepareDataFolder(f), "v cestě stojí soubor místo složky");
}

}  // namespace
}  // namespace fumac
