#include "platform/process_setup.h"

#include <csignal>

namespace fumac {

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

std::filesystem::path workingFolder() {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::current_path(ec);
  if (ec) return {};
  return p;
}

}  // namespace fumac
