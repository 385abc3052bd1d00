// The real sixbanners-server, as a child process on a free loopback port.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace sb {

class ServerProcess {
 public:
  // Returns once it listens. Throws when it ends instead.
  explicit ServerProcess(const std::filesystem::path& dataFolder,
                         std::vector<std::string> options = {"--listen", "127.0.0.1:0"});
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  const std::string& Url() const { return url; }
  double PeakMegabytes() const;
  double Megabytes() const;   // Resident now.
  double CpuSeconds() const;  // That it has spent so far.
  // Returns the exit code, or -1 when the signal has killed it.
  int Stop(int signal);

 private:
  double StatusMegabytes(const std::string& field) const;

  pid_t pid = 0;
  std::string url;
};

}  // namespace sb
