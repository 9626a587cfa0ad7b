// A small HTTP server on 127.0.0.1 for the request tests: it answers each request with what
// the test's handler returns and records what it received. One connection at a time.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The constructor opens the port and starts a thread that runs Serve; Handle reads one request,
// records it and sends the handler's response. The handler therefore runs on the server thread,
// and anything it shares with the test needs its own locking.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string target;  // path and query
    std::map<std::string, std::string> headers;
    std::string body;
  };
  struct Response {
    int status = 200;
    std::string body;
  };
  using Handler = std::function<Response(const Request&)>;

  explicit LoopbackServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, so tests running side by side do not collide;
    // getsockname then reads back which one it was.
    address.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, once the listener and port are set. Clients may connect as soon as the
    // constructor returns, because the listen queue holds them until Serve accepts.
    thread_ = std::thread([this] { Serve(); });
  }

  ~LoopbackServer() {
    // The order matters: set the flag, wait for the thread, then close the listener, so that Serve
    // does not poll a closed descriptor.
    stop_ = true;
    thread_.join();
    ::close(listener_);
  }

  std::string Url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(port_) + target;
  }

  // Returns a copy made under the lock, so the caller can walk through it while the server goes on
  // recording.
  std::vector<Request> Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }

 private:
  void Serve() {
    while (!stop_) {
      pollfd waiting{listener_, POLLIN, 0};
      // The 20 ms limit is how long an idle server may take to notice stop_; without it the
      // destructor would wait for another connection.
      if (::poll(&waiting, 1, 20) <= 0) continue;
      int connection = ::accept(listener_, nullptr, nullptr);
      if (connection < 0) continue;
      Handle(connection);
      ::close(connection);
    }
  }

  void Handle(int connection) {
    std::string data;
    char buffer[4096];
    std::size_t headerEnd = std::string::npos;
    std::size_t contentLength = 0;
    while (true) {
      // The 4 skips the blank line's "\r\n\r\n". With the headers ending at 50 and a body of 5
      // bytes, reading goes on until 59 bytes are there.
      if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + contentLength) break;
      ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
      // A client that closes early, or a failed read, leaves no record and gets no answer.
      if (n <= 0) return;
      data.append(buffer, static_cast<std::size_t>(n));
      if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
        auto at = data.find("Content-Length:");
        // 15 is the length of "Content-Length:", and stoul skips the space after it. Without this
        // header the length stays 0 and the body is empty.
        if (at != std::string::npos && at < headerEnd) contentLength = std::stoul(data.substr(at + 15));
      }
    }
    Request request;
    std::size_t lineEnd = data.find("\r\n");
    std::string first = data.substr(0, lineEnd);
    request.method = first.substr(0, first.find(' '));
    // Takes what lies between the first and last space: "GET /a HTTP/1.1" has them at 3 and 6, so
    // two characters from 4 on give "/a".
    request.target = first.substr(first.find(' ') + 1, first.rfind(' ') - first.find(' ') - 1);
    std::size_t pos = lineEnd + 2;
    while (pos < headerEnd) {
      std::size_t end = data.find("\r\n", pos);
      std::string line = data.substr(pos, end - pos);
      std::size_t colon = line.find(':');
      if (colon != std::string::npos) {
        std::size_t valueStart = line.find_first_not_of(' ', colon + 1);
        request.headers[line.substr(0, colon)] = valueStart == std::string::npos ? "" : line.substr(valueStart);
      }
      // After the last header pos is headerEnd + 2, which ends the loop before the blank line.
      pos = end + 2;
    }
    request.body = data.substr(headerEnd + 4, contentLength);
    {
      // Recorded before the reply goes out, so a client that has its answer finds its request in
      // Requests(). The lock ends before the handler runs, so the handler may call Requests()
      // itself.
      std::lock_guard<std::mutex> lock(mutex_);
      requests_.push_back(request);
    }
    Response response = handler_(request);
    std::string reply = "HTTP/1.1 " + std::to_string(response.status) + " Test\r\nContent-Length: " +
                        std::to_string(response.body.size()) + "\r\nConnection: close\r\n\r\n" + response.body;
    ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
  }

  Handler handler_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<Request> requests_;
};
