/*
 * Starts the server program that lies beside the running test executable, then deals with it
 * through its first line of output, signals and /proc. The constructor blocks until that line
 * arrives or the pipe closes. A pid of 0 means that there is no child: Stop then does nothing, and
 * the measuring methods throw.
 */
#include "support/server_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

namespace sb {
namespace {

constexpr std::string_view kReady = "Listening on ";

// Reads single bytes so that it can stop at the line break. It also stops at end of file, which is
// how a server that dies early shows itself.
std::string ReadLine(int file) {
  std::string line;
  for (char c = 0; read(file, &c, 1) == 1 && c != '\n';) line += c;
  return line;
}

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder,
                             std::vector<std::string> options) {
  const auto program =
      std::filesystem::read_symlink("/proc/self/exe").replace_filename("sixbanners-server");
  options.insert(options.begin(), {program, "--data-dir", dataFolder});
  std::vector<char*> arguments;
  // These point into the strings of `options`, which must not change until the spawn is done.
  for (std::string& option : options) arguments.push_back(option.data());
  arguments.push_back(nullptr);

  int output[2];
  // Close-on-exec keeps both pipe ends out of the child; the copy that dup2 puts on its standard
  // output stays open.
  if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the server");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments.data(), environ)) pid = 0;
  posix_spawn_file_actions_destroy(&actions);
  // While this process holds the write end, a dead server would never produce end of file and
  // ReadLine would hang.
  close(output[1]);
  const std::string line = ReadLine(output[0]);
  close(output[0]);

  if (!line.starts_with(kReady)) {
    // A constructor that throws gets no destructor call, so the child has to be ended and reaped
    // here.
    Stop(SIGKILL);
    throw std::runtime_error(program.string() + " has not started");
  }
  url = line.substr(kReady.size());
}

ServerProcess::~ServerProcess() { Stop(SIGKILL); }

double ServerProcess::PeakMegabytes() const { return StatusMegabytes("VmHWM:"); }

double ServerProcess::Megabytes() const { return StatusMegabytes("VmRSS:"); }

double ServerProcess::StatusMegabytes(const std::string& field) const {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string word;
  while (status >> word && word != field) continue;
  double kilobytes = 0;
  if (!(status >> kilobytes)) throw std::runtime_error("the server is not running");
  return kilobytes / 1024;
}

double ServerProcess::CpuSeconds() const {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The fields after the name, which is in parentheses, from the third on.
  std::istringstream fields(line.substr(line.rfind(')') + 1));
  std::string field;
  // Skips fields 3 to 13; the next two, 14 and 15, are the user and system time in clock ticks.
  for (int i = 3; i < 14; ++i) fields >> field;
  double userTicks = 0;
  double systemTicks = 0;
  if (!(fields >> userTicks >> systemTicks)) throw std::runtime_error("the server is not running");
  return (userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

int ServerProcess::Stop(int signal) {
  if (pid == 0) return -1;
  kill(pid, signal);
  int status = 0;
  // Clearing the pid makes a second Stop, such as the destructor's, harmless: it cannot signal a
  // process that has since been given the same number.
  waitpid(std::exchange(pid, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace sb
