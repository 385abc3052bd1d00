// A server of HTTP on a loopback port, in a thread of the test, that gives every request one answer
// chosen by the test and keeps what reached it. It reads requests as a server would: by their lines
// and their Content-Length, so that what a header smuggles in counts as a request of its own.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sb {

class CannedHttpServer {
 public:
  // The body of every answer, with status 200.
  explicit CannedHttpServer(std::string answer);
  ~CannedHttpServer();

  std::string Url() const;
  // The request lines so far, such as "POST /api/GetUserData HTTP/1.1".
  std::vector<std::string> RequestLines() const;
  // Every byte so far.
  std::string Received() const;

 private:
  void Serve();
  // Answers each whole request in `pending`, and leaves what is not whole yet.
  bool AnswerRequests(int socket, std::string& pending);

  const std::string answer;
  int listener = -1;
  int port = 0;
  std::atomic<bool> stopping = false;
  mutable std::mutex mutex;
  std::vector<std::string> requestLines;
  std::string received;
  std::thread thread;
};

}  // namespace sb
