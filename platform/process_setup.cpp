#include "platform/process_setup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace fumac {

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

namespace {

int endPipe[2] = {-1, -1};
volatile std::sig_atomic_t endAsked = 0;

void askForEnd(int sig) {
  if (endAsked) {
    // Asked again while ending: the game may be stuck; end the old way.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
    return;
  }
  endAsked = 1;
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(endPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

int endRequestsOnSignals() {
  if (endPipe[0] >= 0) return endPipe[0];
  if (::pipe2(endPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    endPipe[0] = endPipe[1] = -1;
    return -1;
  }
  struct sigaction sa {};
  sa.sa_handler = askForEnd;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;  // a write or fsync of a save in progress goes on
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &sa, nullptr);
  return endPipe[0];
}

std::filesystem::path workingFolder() {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::current_path(ec);
  if (ec) return {};
  return p;
}

}  // namespace fumac
