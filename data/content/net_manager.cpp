/*
 * Splits a web request into two stages. The static request functions describe it, and Start sends
 * it and parks it with its callbacks in pending_; OnUpdate later polls the client and passes each
 * finished entry to Deliver, which picks the success or the error callback. pending_ is the only
 * link between the stages, so an entry removed from it is not answered. The clock, reachability
 * and address helpers below work independently of the requests.
 */
#include "data/content/net_manager.h"

#include <fmt/format.h>
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <optional>

#include "app/base/debug_log.h"
#include "engine/base/log.h"
#include "engine/time/wall_clock.h"

namespace {

std::function<bool()>& ReachabilityProbe() {
  static std::function<bool()> probe;
  return probe;
}

// UTF-8 to GB2312 through the C library; none when a character has no GB2312 form.
std::optional<std::string> ToGb2312(const std::string& text) {
  iconv_t cd = iconv_open("GB2312", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // iconv cannot grow its output, so the room is set aside first. A text that did not fit would
  // fail like one that cannot be converted.
  std::string out(text.size() * 2 + 4, '\0');
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  char* dst = out.data();
  size_t outLeft = out.size();
  size_t result = iconv(cd, &in, &inLeft, &dst, &outLeft);
  iconv_close(cd);
  if (result == static_cast<size_t>(-1)) return std::nullopt;
  // iconv lowers outLeft by what it wrote. One 3-byte Chinese character gets a buffer of 10 bytes;
  // 2 are written, 8 stay free, and the string is cut to 2.
  out.resize(out.size() - outLeft);
  return out;
}

Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

}  // namespace

void NetManager::Start(Form form, const std::string& url, HttpClient::Request request, SuccessCallback onSuccess,
                       ErrorCallback onError) {
  // The form is kept with the request because Deliver judges a JSON post by other rules than the
  // other two.
  Pending pending{url, form, HttpClient::Default().Send(url, request), std::move(onSuccess), std::move(onError)};
  pending_.push_back(std::move(pending));
}

void NetManager::Get(const std::string& url, SuccessCallback onSuccess, ErrorCallback onError) {
  NetManager* self = Instance();
  // Without an instance the request is dropped: nothing is sent and neither callback runs. The two
  // post functions do the same.
  if (self == nullptr) return;
  // The address carries the device identifier, which stays out of every log.
  engine::Log::Error(RedactDeviceId(url));
  HttpClient::Request request;
  request.headers = {"Content-Type:  application/json"};
  request.timeoutSeconds = self->TimeOut;
  self->Start(Form::Get, url, std::move(request), std::move(onSuccess), std::move(onError));
}

void NetManager::PostForm(const std::string& url, const std::map<std::string, std::string>& formFields,
                          SuccessCallback onSuccess, ErrorCallback onError) {
  NetManager* self = Instance();
  if (self == nullptr) return;
  HttpClient::Request request;
  request.method = "POST";
  request.headers = {"Content-Type: application/x-www-form-urlencoded"};
  request.body = HttpClient::EncodeForm(formFields);
  request.timeoutSeconds = self->TimeOut;
  self->Start(Form::PostForm, url, std::move(request), std::move(onSuccess), std::move(onError));
}

void NetManager::Post(const std::string& url, const std::string& bodyString, SuccessCallback onSuccess,
                      ErrorCallback onError) {
  NetManager* self = Instance();
  if (self == nullptr) return;
  HttpClient::Request request;
  request.method = "POST";
  request.headers = {"Content-Type: application/json"};
  if (auto encoded = ToGb2312(bodyString)) {
    request.body = std::move(*encoded);
  } else {
    DebugLog::LogError("NetManager.Post: the body has characters without a GB2312 form; sent as UTF-8");
    request.body = bodyString;
  }
  self->Start(Form::Post, url, std::move(request), std::move(onSuccess), std::move(onError));
}

void NetManager::StopAll() {
  // Aborting needs the entries, so it comes before the clearing, which is what silences the
  // callbacks.
  for (const auto& pending : pending_) HttpClient::Default().Abort(pending.request);
  pending_.clear();
}

void NetManager::OnUpdate() {
  if (pending_.empty()) return;
  HttpClient::Default().Poll();
  // The requests found finished are taken out one at a time, each just before its callback: a
  // callback may stop every request (the others then stay silent), start new ones (answered
  // from the next update on) or raise (the others are delivered by the next update).
  std::vector<std::shared_ptr<WebRequest>> finished;
  // Only the shared request pointers are collected; iterators into pending_ would go stale once a
  // callback adds or removes entries.
  for (const auto& pending : pending_) {
    if (pending.request->isDone()) finished.push_back(pending.request);
  }
  for (const auto& request : finished) {
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [&request](const Pending& pending) { return pending.request == request; });
    if (it == pending_.end()) continue;
    // Moved out and erased before the callback, which may change pending_ while Deliver still
    // reads the entry. A callback that throws is not run a second time either.
    Pending pending = std::move(*it);
    pending_.erase(it);
    Deliver(pending);
  }
}

void NetManager::Deliver(const Pending& pending) {
  const WebRequest& request = *pending.request;
  // A JSON post is judged by the error text alone and does not reach the status tests below.
  if (pending.form == Form::Post) {
    std::string error = request.error();
    if (error.empty()) {
      if (pending.onSuccess) pending.onSuccess(pending.url, ToBytes(request.text()));
    } else if (pending.onError) {
      pending.onError(pending.url, error);
    }
    return;
  }
  if (!request.transportError().empty()) {
    if (pending.onError) pending.onError(pending.url, request.transportError());
    return;
  }
  long code = request.responseCode();
  if (code == 200) {
    if (pending.onSuccess) pending.onSuccess(pending.url, ToBytes(request.text()));
  } else if (code == 404 || code == 500) {
    if (pending.onError) pending.onError(pending.url, fmt::format("[1]response code:{}", code));
  } else if (pending.onError) {
    pending.onError(pending.url, fmt::format("[2]response code:{}", code));
  }
}

std::uint64_t NetManager::GetTimeSeconds() {
  constexpr std::int64_t kEpochTicks = 621355968000000000LL;  // 1970-01-01 in 100-ns ticks
  std::int64_t ticks = engine::WallClock::UtcNow().Ticks() - kEpochTicks;
  // A clock set before 1970 gives 0, since the result is unsigned.
  if (ticks <= 0) return 0;
  std::int64_t whole = ticks / 10000000;
  std::int64_t rest = ticks % 10000000;
  // 25,000,000 ticks give whole 2 and rest 5,000,000: 2 is even and stays. 35,000,000 ticks go
  // from 3 to 4.
  if (rest > 5000000 || (rest == 5000000 && whole % 2 == 1)) ++whole;
  return static_cast<std::uint64_t>(whole);
}

std::string NetManager::GetCurrentTime() {
  engine::DateTime now = engine::WallClock::Now();
  return fmt::format("{:04}{:02}{:02} {:02}:{:02}:{:02}", now.Year(), now.Month(), now.Day(), now.Hour(),
                     now.Minute(), now.Second());
}

bool NetManager::NetWorkReachable() {
  const auto& probe = ReachabilityProbe();
  return probe ? probe() : true;
}

void NetManager::SetReachability(std::function<bool()> probe) { ReachabilityProbe() = std::move(probe); }

std::string NetManager::RedactDeviceId(std::string_view url) {
  std::string out(url);
  std::size_t query = out.find('?');
  if (query == std::string::npos) return out;
  std::size_t pos = query + 1;
  while (pos < out.size()) {
    std::size_t end = out.find('&', pos);
    if (end == std::string::npos) end = out.size();
    // Compared only where a parameter begins, so one named sdid is left alone.
    if (out.compare(pos, 4, "did=") == 0) {
      out.replace(pos + 4, end - pos - 4, "<hidden>");
      // The replacement changes the length, so end is worked out again: the placeholder has 8
      // characters, and end must land on the next separator or the end of the text.
      end = pos + 4 + 8;
    }
    pos = end + 1;
  }
  return out;
}
