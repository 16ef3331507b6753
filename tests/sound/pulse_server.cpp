/*
 * Runs a private PulseAudio server in a temporary folder with one null sink, and records that
 * sink's monitor into memory. PulseServer::start checks that the tools exist, makes the folder on
 * first use, spawns the server and polls until its socket accepts connections. A server started
 * hidden listens on a side name that reveal later renames to the advertised address.
 * exportEnvironment points clients in this process at the server. MonitorRecorder pipes parec's
 * raw output to a reader thread, which appends samples under a mutex and notes when each block
 * arrived; sampleZero, arrivalOf and indexAt map between sample indices and clock time from those
 * notes.
 */
#include "tests/sound/pulse_server.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace fumac::soundtest {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Starts a program that dies with this process. stdoutFd: where its output
// goes (-1: /dev/null); its errors go to errFile.
pid_t spawn(const std::vector<std::string>& args, int stdoutFd, const fs::path& errFile,
            const std::vector<std::pair<std::string, std::string>>& env) {
  // Taken before the fork so the child can tell whether its parent is already gone.
  const pid_t parent = getpid();
  const pid_t pid = fork();
  // The parent gets the child's pid here, or -1 when fork fails, which start reports using errno.
  if (pid != 0) return pid;
  // The child.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // If the parent died before prctl ran, the death signal will never come, so the child quits at
  // once.
  if (getppid() != parent) _exit(127);
  int in = open("/dev/null", O_RDONLY);
  int out = stdoutFd >= 0 ? stdoutFd : open("/dev/null", O_WRONLY);
  int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  dup2(in, 0);
  dup2(out, 1);
  // When the error file cannot be opened, the child keeps the inherited stderr.
  if (err >= 0) dup2(err, 2);
  // Closes every other inherited descriptor below 1024, the caller's stdoutFd included, which is
  // already duplicated onto 1.
  for (int fd = 3; fd < 1024; ++fd) close(fd);
  for (const auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  // Reached only when exec fails; start then sees the child exit and reports the server log.
  _exit(127);
}

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
  return false;
}

// Ends a child: politely, then for sure. Never waits more than about 2 s.
void finish(pid_t& pid) {
  // A pid of zero or below means nothing is running; because pid is reset to -1, calling this
  // twice does nothing the second time.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  // 100 polls of 20 ms each give SIGTERM about 2 s before SIGKILL is sent.
  for (int i = 0; i < 100; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      pid = -1;
      return;
    }
    std::this_thread::sleep_for(20ms);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  pid = -1;
}

std::string tail(const fs::path& file) {
  std::ifstream in(file);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Only the last 600 bytes are kept, after an ellipsis, so failure messages stay short.
  if (all.size() > 600) all = "…" + all.substr(all.size() - 600);
  return all;
}

// connect succeeds only once the server is listening on the socket; the probe connection is closed
// at once.
bool answers(const fs::path& socketPath) {
  const int s = socket(AF_UNIX, SOCK_STREAM, 0);
  if (s < 0) return false;
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, socketPath.c_str(), sizeof addr.sun_path - 1);
  const bool ok = connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  close(s);
  return ok;
}

}  // namespace

PulseServer::PulseServer() = default;

// Errors while removing the folder go into ec and are ignored.
PulseServer::~PulseServer() {
  finish(pid_);
  std::error_code ec;
  if (!dir_.empty()) fs::remove_all(dir_, ec);
}

bool PulseServer::start(std::string& why, bool hidden) {
  if (!onPath("pulseaudio")) {
    why = "no sound server can be started here: the program 'pulseaudio' is not installed";
    return false;
  }
  if (!onPath("parec")) {
    why = "the sound server cannot be recorded here: 'parec' (pulseaudio-utils) is not installed";
    return false;
  }
  // The folder is made only on the first start, so a start after stop reuses it together with
  // address_.
  if (dir_.empty()) {
    char tmpl[] = "/tmp/fumac-pulse-XXXXXX";
    if (!mkdtemp(tmpl)) {
      why = std::string("cannot make a folder for the sound server: ") + std::strerror(errno);
      return false;
    }
    dir_ = tmpl;
    for (const char* sub : {"run", "home", "config", "state"}) fs::create_directories(dir_ / sub);
    // address_ always names "native", so clients given it cannot connect to a hidden server until
    // reveal runs.
    address_ = "unix:" + (dir_ / "native").string();
    // With autospawn off, a client that finds no server fails instead of starting one of its own.
    std::ofstream(dir_ / "client.conf") << "autospawn = no\n";
  }
  const fs::path sock = dir_ / (hidden ? "native.hidden" : "native");
  socket_ = sock;

  // A user-mode server of our own, also where the test runs as root with no
  // user session: every folder it uses is ours, and it loads only the
  // modules named here.
  pid_ = spawn({"pulseaudio", "-n", "--daemonize=no", "--system=false", "--exit-idle-time=-1",
                "--disallow-exit", "--use-pid-file=no", "--log-target=stderr", "--log-level=error",
                "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + sock.string(), "-L",
                std::string("module-null-sink sink_name=") + sinkName() + " rate=" + std::to_string(kRate) +
                    " channels=1 format=s16le norewinds=1"},
               -1, dir_ / "server.log",
               {{"HOME", (dir_ / "home").string()},
                {"XDG_RUNTIME_DIR", (dir_ / "run").string()},
                {"XDG_CONFIG_HOME", (dir_ / "config").string()},
                {"PULSE_RUNTIME_PATH", (dir_ / "run" / "pulse").string()},
                {"PULSE_STATE_PATH", (dir_ / "state").string()}});
  if (pid_ < 0) {
    why = std::string("cannot start pulseaudio: ") + std::strerror(errno);
    return false;
  }
  // Each 20 ms poll either finds that the child has exited and returns its log, or finds the
  // socket answering and returns success.
  const auto deadline = Clock::now() + 10s;
  while (Clock::now() < deadline) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      why = "pulseaudio could not start: " + tail(dir_ / "server.log");
      return false;
    }
    if (answers(sock)) return true;
    std::this_thread::sleep_for(20ms);
  }
  finish(pid_);
  why = "pulseaudio did not answer within 10 s: " + tail(dir_ / "server.log");
  return false;
}

void PulseServer::stop() { finish(pid_); }

bool PulseServer::waitForClient(const std::string& applicationName) const {
  // pactl is asked again every 50 ms for up to 10 s, until the client list shows the wanted
  // application.name.
  const std::string command = "pactl --server='" + listening() + "' list clients 2>/dev/null";
  const std::string wanted = "application.name = \"" + applicationName + "\"";
  for (const auto deadline = Clock::now() + 10s; Clock::now() < deadline;) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
      char buf[4096];
      for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
      pclose(p);
    }
    if (out.find(wanted) != std::string::npos) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

bool PulseServer::reveal(std::string& why) {
  const fs::path open = dir_ / "native";
  // Renaming the bound socket file keeps the server's listener and makes it reachable at the
  // advertised address.
  if (std::rename(socket_.c_str(), open.c_str()) != 0) {
    why = std::string("cannot move the sound server's socket: ") + std::strerror(errno);
    return false;
  }
  socket_ = open;
  return true;
}

void PulseServer::exportEnvironment() const {
  setenv("PULSE_SERVER", address_.c_str(), 1);
  setenv("PULSE_SINK", sinkName(), 1);
  setenv("PULSE_CLIENTCONFIG", (dir_ / "client.conf").c_str(), 1);
}

MonitorRecorder::~MonitorRecorder() { stop(); }

bool MonitorRecorder::start(std::string& why) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    why = std::string("no pipe: ") + std::strerror(errno);
    return false;
  }
  const fs::path errFile = fs::temp_directory_path() / ("fumac-parec-" + std::to_string(getpid()) + ".log");
  // The monitor source of the null sink carries whatever clients play to that sink.
  pid_ = spawn({"parec", "--server=" + server_.listening(), std::string("--device=") + PulseServer::sinkName() + ".monitor",
                "--rate=" + std::to_string(kRate), "--channels=1", "--format=s16le", "--raw",
                "--latency-msec=5", "--client-name=fumac-test-recorder"},
               pipeFds[1], errFile, {});
  // The parent closes the write end, so parec holds the only copy and read reports end of file
  // once parec exits.
  close(pipeFds[1]);
  if (pid_ < 0) {
    close(pipeFds[0]);
    why = std::string("cannot start parec: ") + std::strerror(errno);
    return false;
  }
  fd_ = pipeFds[0];
  reader_ = std::thread([this] { readLoop(fd_); });
  const auto deadline = Clock::now() + 5s;
  while (Clock::now() < deadline) {
    // More than a tenth of a second of samples shows that audio is flowing; on failure the error
    // file is kept so that tail can quote it.
    if (sampleCount() > kRate / 10) {
      std::error_code ec;
      fs::remove(errFile, ec);
      return true;
    }
    std::this_thread::sleep_for(10ms);
  }
  why = "the recorder got no samples within 5 s: " + tail(errFile);
  // stop also joins the reader thread, so nothing is left running after a failed start.
  stop();
  return false;
}

void MonitorRecorder::readLoop(int fd) {
  std::vector<char> buf(4096);
  std::string carry;  // half a sample left from the last read
  for (;;) {
    const ssize_t n = read(fd, buf.data(), buf.size());
    // A read interrupted by a signal is retried; end of file or any other error ends the thread.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    const auto now = Clock::now();
    carry.append(buf.data(), static_cast<std::size_t>(n));
    // Samples are 2 bytes each: one carried byte plus a 4096-byte read gives 4097 bytes, so 2048
    // samples are appended and 1 byte is carried over.
    const std::size_t whole = carry.size() / 2;
    std::lock_guard lock(mutex_);
    const std::size_t before = samples_.size();
    samples_.resize(before + whole);
    std::memcpy(samples_.data() + before, carry.data(), whole * 2);
    carry.erase(0, whole * 2);
    // Each entry pairs the total sample count after this block with the time the block arrived.
    blocks_.push_back({samples_.size(), now});
    // The last sample of this block was mixed no later than now.
    const auto zero = now - std::chrono::duration_cast<Clock::duration>(
                                std::chrono::duration<double>(double(samples_.size()) / kRate));
    // Each block yields an estimate of when sample 0 was mixed: its arrival time minus the time
    // all samples so far take to play. For example, kRate/2 samples give now minus 0.5 s. A
    // delayed delivery can only make an estimate later, so the earliest estimate is kept.
    if (!haveZero_ || zero < zero_) zero_ = zero, haveZero_ = true;
  }
}

void MonitorRecorder::stop() {
  finish(pid_);
  // finish kills parec first, so the blocked read returns end of file and the join can finish.
  if (reader_.joinable()) reader_.join();
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

std::vector<std::int16_t> MonitorRecorder::samples() const {
  std::lock_guard lock(mutex_);
  return samples_;
}

std::size_t MonitorRecorder::sampleCount() const {
  std::lock_guard lock(mutex_);
  return samples_.size();
}

Clock::time_point MonitorRecorder::sampleZero() const {
  std::lock_guard lock(mutex_);
  return zero_;
}

Clock::time_point MonitorRecorder::arrivalOf(std::size_t index) const {
  std::lock_guard lock(mutex_);
  // Finds the first block whose running total exceeds index, that is, the block holding that
  // sample. With blocks (2048, t1) and (4096, t2), index 2048 gives t2, and an index of 4096 or
  // more gives time_point::max.
  auto it = std::upper_bound(blocks_.begin(), blocks_.end(), index,
                             [](std::size_t i, const auto& b) { return i < b.first; });
  return it == blocks_.end() ? Clock::time_point::max() : it->second;
}

double MonitorRecorder::indexAt(Clock::time_point t) const {
  // Seconds since sampleZero times kRate give the index; the result is fractional, and negative
  // for times before sample 0.
  return std::chrono::duration<double>(t - sampleZero()).count() * kRate;
}

}  // namespace fumac::soundtest
