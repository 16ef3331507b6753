#include "platform/process_setup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>

namespace fumac {

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

namespace {

int endPipe[2] = {-1, -1};
volatile std::sig_atomic_t endAsked = 0;
timespec firstAsked{};

// One request often arrives as several signals at once: `timeout`, a session
// manager or a closing terminal signal the game and then its whole process
// group. Within this time a repeat is the same request; only a later one
// means the player insists.
constexpr long kSameRequestNanos = 1'000'000'000;

void askForEnd(int sig) {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  if (endAsked) {
    const long long since = (now.tv_sec - firstAsked.tv_sec) * 1'000'000'000LL + (now.tv_nsec - firstAsked.tv_nsec);
    if (since < kSameRequestNanos) return;
    // Asked again while ending: the game may be stuck; end the old way.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
    return;
  }
  endAsked = 1;
  firstAsked = now;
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
  // One at a time: a SIGINT never interrupts the handler taking a SIGTERM.
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&sa.sa_mask, sig);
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
