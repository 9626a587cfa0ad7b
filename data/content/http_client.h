// HTTP transfers over libcurl, advanced on the main thread: Send starts a transfer, Poll (once
// per frame, by the managers that use it) moves every transfer on without blocking and marks
// the finished ones done. Nothing here calls back: the owner of a request looks at it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// One transfer as its owner sees it.
class WebRequest {
 public:
  virtual ~WebRequest() = default;
  virtual bool isDone() const = 0;
  // The transport's own failure (no connection, time-out, ...); empty when the exchange took
  // place, whatever its status.
  virtual std::string transportError() const = 0;
  // The HTTP status; 0 without an answer.
  virtual long responseCode() const = 0;
  virtual const std::string& text() const = 0;
  // The error as the legacy web request reports it: the transport's failure, or the status of
  // an answer of 400 or more ("404 HTTP error"); empty for a success.
  std::string error() const;
};

class HttpClient {
 public:
  struct Request {
    std::string method = "GET";  // "GET" or "POST"
    std::vector<std::string> headers;
    std::string body;
    long timeoutSeconds = 0;  // 0: none
  };

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  std::shared_ptr<WebRequest> Send(const std::string& url, const Request& request);
  // Moves every transfer on; never blocks.
  void Poll();
  // Stops the transfer; it stays not done.
  void Abort(const std::shared_ptr<WebRequest>& request);
  void AbortAll();
  int ActiveCount() const;

  // "a=1&b=x%20y" from the fields, each name and value URL-encoded.
  static std::string EncodeForm(const std::map<std::string, std::string>& fields);

  static HttpClient& Default();

 private:
  struct Transfer;
  void* multi_;
  std::map<void*, std::shared_ptr<Transfer>> transfers_;
};
