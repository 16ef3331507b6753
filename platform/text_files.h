// The game's text files: CR LF lines in the Czech 8-bit code page, below the
// program's own folder or the working folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fumac {

enum class Place { Program, Working };

struct ReadResult {
  bool ok = false;
  std::vector<std::string> lines;  // UTF-8, without line breaks
  std::string error;               // Czech reason when !ok
};

class TextFiles {
 public:
  TextFiles(std::filesystem::path programDir, std::filesystem::path workDir);

  std::filesystem::path resolve(Place place, std::string_view relative) const;
  const std::filesystem::path& programDir() const { return programDir_; }
  const std::filesystem::path& workDir() const { return workDir_; }

  ReadResult readLines(Place place, std::string_view relative) const;

  // Replaces the file whole, safely: the lines go to a temporary file in the
  // same folder, which is flushed to disk and then renamed over the old file,
  // so a failure never leaves a half-written file nor loses the old one.
  // A missing folder is created. Returns an empty text or the Czech reason.
  std::string writeLines(Place place, std::string_view relative,
                         const std::vector<std::string>& lines) const;

  // Appends one line (the file is created if missing). Returns the reason or "".
  std::string appendLine(Place place, std::string_view relative, const std::string& line) const;

 private:
  std::filesystem::path programDir_, workDir_;
};

// The reason behind an errno value, in Czech.
std::string czechReason(int err);

}  // namespace fumac
