// The game's text files: CR LF lines in the Czech 8-bit code page, below the
// program's own folder or the working folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fumac {

enum class Place { Program, Working };

// The game's text files are a few hundred bytes; nothing bigger is read.
constexpr std::size_t kMaxTextFileBytes = 64 * 1024;

// A file refused for what it is, before a byte of it is read.
enum class Refusal { None, NotAPlainFile, TooLarge };

// What a read gives: the lines, or why there are none. The reason is kept as
// the system's error number (or the refusal); whoever shows it to the player
// words it with czechReason(result).
struct ReadResult {
  bool ok = false;
  std::vector<std::string> lines;     // UTF-8, without line breaks
  int errorNumber = 0;                // the system's error when !ok; 0 for a refused file
  Refusal refused = Refusal::None;    // why the file was refused, when it was
};

class TextFiles {
 public:
  TextFiles(std::filesystem::path programDir, std::filesystem::path workDir);

  std::filesystem::path resolve(Place place, std::string_view relative) const;
  const std::filesystem::path& programDir() const { return programDir_; }
  const std::filesystem::path& workDir() const { return workDir_; }

  // Only a plain file of at most maxBytes is read; anything else (a device,
  // a pipe, a folder, a huge file) is refused at once with a Czech reason.
  ReadResult readLines(Place place, std::string_view relative,
                       std::size_t maxBytes = kMaxTextFileBytes) const;
  static ReadResult readPath(const std::filesystem::path& path,
                             std::size_t maxBytes = kMaxTextFileBytes);

  // Looks at the lines read back from a freshly written file: "" when they
  // are right, else the Czech reason why not.
  using ReadBack = std::function<std::string(const std::vector<std::string>&)>;

  // Replaces the file whole, safely: the lines go to a temporary file in the
  // same folder, which is flushed to disk, read back and checked (when a check
  // is given), and only then renamed over the old file, so a failure never
  // leaves a half-written file nor loses the old one, and no temporary file
  // stays behind. A missing folder is created. Returns "" or the Czech reason.
  std::string writeLines(Place place, std::string_view relative, const std::vector<std::string>& lines,
                         const ReadBack& check = {}) const;

  // A file as it is now, to be put back later: its bytes, or that there was
  // none. `error` says why it could not be read (it then cannot be put back).
  struct Snapshot {
    bool existed = false;
    std::string bytes;
    std::string error;
  };
  Snapshot snapshot(Place place, std::string_view relative) const;
  // Puts the file back as the snapshot found it: its bytes safely replace
  // whatever is there, or the file is removed when there was none. Returns
  // "" or the Czech reason.
  std::string restore(Place place, std::string_view relative, const Snapshot& was) const;

  // Removes what an ended run left of its safe writes: the temporary files
  // ("NAME.dat.tmpXXXXXX") in a folder of the game's, which a crash or a
  // power cut may leave behind. One that another running copy of the game is
  // writing (it holds a lock on it) is kept, as is anything else there.
  void removeLeftoverTemporaries(Place place, std::string_view folder) const;

  // Appends one line (the file is created if missing). Only a plain file is
  // written: a pipe, a device or a symbolic link in its place is refused at
  // once. Returns the reason or "".
  std::string appendLine(Place place, std::string_view relative, const std::string& line) const;

 private:
  std::string replaceWith(const std::filesystem::path& path, const std::string& data, const ReadBack& check) const;
  std::filesystem::path programDir_, workDir_;
};

// The reason behind an errno value, in the language shown.
std::string czechReason(int err);
// Why a read failed, as the player reads it in the language shown.
std::string czechReason(const ReadResult& failed);
extern const char* const kNotAPlainFile;
extern const char* const kFileTooLarge;
extern const char* const kALink;

// The lines of a text file's bytes (CR LF or LF breaks, the last one
// optional), converted from the Czech code page.
std::vector<std::string> decodeLines(std::string_view bytes);
// The bytes of a text file holding these lines: the code page, CR LF each.
std::string encodeLines(const std::vector<std::string>& lines);

}  // namespace fumac
