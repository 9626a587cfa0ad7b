// The app's small HTTP request layer, with the clock functions start-up uses.
//
// Three request forms (GET, form POST, JSON POST), each answered through a success and an
// error callback on the main thread. The manager is a component singleton: its update moves
// the transfers on once per frame and delivers the finished ones. Status handling of GET and
// form POST: 200 is a success with the body; 404 and 500 fail with "[1]response code:<n>",
// every other status with "[2]response code:<n>"; a transport failure with its own text.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/base/component_singleton.h"
#include "data/content/config_files.h"
#include "data/content/http_client.h"

class NetManager : public BaseComponentSingleton<NetManager> {
 public:
  using SuccessCallback = std::function<void(const std::string& url, const Bytes& body)>;
  using ErrorCallback = std::function<void(const std::string& url, const std::string& error)>;

  // Seconds; the time-out of GET and form POST requests.
  int TimeOut = 5;

  // The wake-up hook of the base keeps its name next to this overload.
  using BaseComponentSingleton<NetManager>::Initialize;
  void Initialize(int timeOut) { TimeOut = timeOut; }

  static void Get(const std::string& url, SuccessCallback onSuccess, ErrorCallback onError);
  static void PostForm(const std::string& url, const std::map<std::string, std::string>& formFields,
                       SuccessCallback onSuccess, ErrorCallback onError);
  // The body is sent in the GB2312 character set (as UTF-8 when it holds characters GB2312
  // lacks, logged); no time-out; any answer without an error text is a success.
  static void Post(const std::string& url, const std::string& bodyString, SuccessCallback onSuccess,
                   ErrorCallback onError);
  // Stops every request; their callbacks never run.
  void StopAll();

  // Seconds since 1970-01-01 00:00 UTC by the wall clock, rounded to the nearest (a half to
  // the even neighbour).
  static std::uint64_t GetTimeSeconds();
  // The local time as "yyyyMMdd HH:mm:ss".
  static std::string GetCurrentTime();
  // True unless the device reports that the internet is not reachable.
  static bool NetWorkReachable();
  // The desktop has no reachability report; a platform that has one installs it here.
  static void SetReachability(std::function<bool()> probe);

  // The address with the value of its "did" (device identifier) parameter hidden, for logs.
  static std::string RedactDeviceId(std::string_view url);

  void OnUpdate() override;
  int PendingCount() const { return static_cast<int>(pending_.size()); }

 private:
  enum class Form { Get, PostForm, Post };
  struct Pending {
    std::string url;
    Form form;
    std::shared_ptr<WebRequest> request;
    SuccessCallback onSuccess;
    ErrorCallback onError;
  };
  void Start(Form form, const std::string& url, HttpClient::Request request, SuccessCallback onSuccess,
             ErrorCallback onError);
  static void Deliver(const Pending& pending);

  std::vector<Pending> pending_;
};
