// A private PulseAudio for the sound tests: its own runtime folder, a null
// sink as the only (default) output, and a recorder on that sink's monitor.
// Every process started here dies with the test, and every wait is bounded.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fumac::soundtest {

using Clock = std::chrono::steady_clock;

// The sink mixes at the rate and in the format of the game's sounds, so what
// it records can be compared with the files sample by sample.
constexpr int kRate = 22050;

class PulseServer {
 public:
  PulseServer();
  ~PulseServer();
  PulseServer(const PulseServer&) = delete;
  PulseServer& operator=(const PulseServer&) = delete;

  // Starts the server and waits (at most a few seconds) until it answers.
  // False, with the reason, where no server can be started here. After a
  // stop, starts it again at the same address. A hidden server answers at a
  // side address only (for the recorder) until it is revealed.
  bool start(std::string& why, bool hidden = false);
  // Moves a hidden server's socket to the address the game's clients use.
  bool reveal(std::string& why);
  // Ends the server, as when the player's sound server dies.
  void stop();
  // Waits (at most 10 s, however busy the machine) until a client of this
  // application name is connected to the server; false if none comes.
  bool waitForClient(const std::string& applicationName) const;
  // Points this process's sound clients (and the programs it starts) at the
  // server; call before anything plays.
  void exportEnvironment() const;
  const std::string& address() const { return address_; }
  // Where it answers now: its address, or the side address while hidden.
  std::string listening() const { return "unix:" + socket_.string(); }
  static const char* sinkName() { return "fumac_test"; }

 private:
  std::filesystem::path dir_;
  std::string address_;
  std::filesystem::path socket_;
  pid_t pid_ = -1;
};

// Records the sink's monitor through parec. Each block that arrives is time
// stamped, which maps sample numbers to the steady clock.
class MonitorRecorder {
 public:
  explicit MonitorRecorder(const PulseServer& server) : server_(server) {}
  ~MonitorRecorder();
  MonitorRecorder(const MonitorRecorder&) = delete;
  MonitorRecorder& operator=(const MonitorRecorder&) = delete;

  // Starts recording and waits until the first samples arrive.
  bool start(std::string& why);
  void stop();

  std::vector<std::int16_t> samples() const;
  std::size_t sampleCount() const;
  // The steady-clock time of sample 0: the earliest the samples could have
  // been mixed, judged from when each block arrived.
  Clock::time_point sampleZero() const;
  // Sample index of a point in time (may lie before 0 or beyond the end).
  double indexAt(Clock::time_point t) const;
  // When the block holding this sample came out of the server.
  Clock::time_point arrivalOf(std::size_t index) const;

 private:
  void readLoop(int fd);
  const PulseServer& server_;
  pid_t pid_ = -1;
  int fd_ = -1;
  std::thread reader_;
  mutable std::mutex mutex_;
  std::vector<std::int16_t> samples_;
  std::vector<std::pair<std::size_t, Clock::time_point>> blocks_;  // end index, arrival
  bool haveZero_ = false;
  Clock::time_point zero_;
};

}  // namespace fumac::soundtest
