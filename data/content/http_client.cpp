/*
 * Runs HTTP transfers on one libcurl multi handle per client. Send configures an easy handle and
 * enters it in the transfer map, Poll advances the transfers and writes each result into its
 * Transfer, and the owner reads that through WebRequest. The map and the caller share ownership,
 * so the buffers libcurl points into outlive a caller that drops its pointer. A handle is taken
 * out of the multi handle before its Transfer leaves the map, because destroying the Transfer
 * frees the handle.
 */
#include "data/content/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace {

// A body may arrive in several pieces, so each is appended. Returning a count other than the one
// received would make libcurl fail the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

struct CurlGlobal {
  CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

}  // namespace

std::string WebRequest::error() const {
  std::string transport = transportError();
  if (!transport.empty()) return transport;
  // An unfinished transfer still has status 0 and gives the empty text too, so isDone has to be
  // asked before an empty error is taken as success.
  long code = responseCode();
  if (code >= 400) return fmt::format("{} HTTP error", code);
  return {};
}

// Holds what libcurl keeps pointers to during a transfer: the body, the payload, the error buffer
// and the header list must not move or die before the easy handle does.
struct HttpClient::Transfer : WebRequest {
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  std::string body;
  std::string payload;
  bool done = false;
  std::string failure;
  long status = 0;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  ~Transfer() override {
    if (easy) curl_easy_cleanup(easy);
    if (headerList) curl_slist_free_all(headerList);
  }
  bool isDone() const override { return done; }
  std::string transportError() const override { return failure; }
  long responseCode() const override { return status; }
  const std::string& text() const override { return body; }
};

HttpClient::HttpClient() {
  // A function-local static, so libcurl's global set-up runs once, before the first multi handle
  // is made.
  static CurlGlobal global;
  multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  AbortAll();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpClient& HttpClient::Default() {
  static HttpClient client;
  return client;
}

std::shared_ptr<WebRequest> HttpClient::Send(const std::string& url, const Request& request) {
  auto transfer = std::make_shared<Transfer>();
  transfer->easy = curl_easy_init();
  if (transfer->easy == nullptr) {
    // Returned already finished and never entered in the map, so the owner sees the failure
    // without a Poll.
    transfer->done = true;
    transfer->failure = "cannot create a transfer";
    return transfer;
  }
  CURL* easy = transfer->easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  // Only web addresses: the server's settings must not make the client read local files.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  if (request.timeoutSeconds > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, request.timeoutSeconds);
  if (request.method == "POST") {
    // CURLOPT_POSTFIELDS does not copy the data, and the request may be gone once Send returns, so
    // the transfer keeps its own copy.
    transfer->payload = request.body;
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->payload.c_str());
    // With the size given, a body may contain zero bytes; otherwise libcurl would measure it as a
    // C string.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer->payload.size()));
  }
  for (const auto& header : request.headers) {
    transfer->headerList = curl_slist_append(transfer->headerList, header.c_str());
  }
  if (transfer->headerList) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);
  curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
  transfers_[easy] = transfer;
  return transfer;
}

void HttpClient::Poll() {
  if (transfers_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    auto it = transfers_.find(message->easy_handle);
    if (it == transfers_.end()) continue;
    Transfer& transfer = *it->second;
    // Read before the handle is removed below, since removing it invalidates the message.
    CURLcode result = message->data.result;
    // CURLE_OK means the exchange took place, so a 404 also lands here and is told apart by its
    // status.
    if (result == CURLE_OK) {
      curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &transfer.status);
    } else {
      transfer.failure = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(result);
    }
    transfer.done = true;
    curl_multi_remove_handle(multi, transfer.easy);
    // Comes last: if the caller has dropped its pointer, this destroys the transfer that the
    // reference above names.
    transfers_.erase(it);
  }
}

void HttpClient::Abort(const std::shared_ptr<WebRequest>& request) {
  for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
    if (it->second == request) {
      curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
      transfers_.erase(it);
      return;
    }
  }
}

void HttpClient::AbortAll() {
  for (auto& [easy, transfer] : transfers_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
  transfers_.clear();
}

int HttpClient::ActiveCount() const { return static_cast<int>(transfers_.size()); }

std::string HttpClient::EncodeForm(const std::map<std::string, std::string>& fields) {
  std::string out;
  // The map yields the fields sorted by name, whatever order they were inserted in. The escaped
  // strings belong to libcurl and are released with curl_free.
  for (const auto& [name, value] : fields) {
    if (!out.empty()) out += '&';
    char* n = curl_easy_escape(nullptr, name.c_str(), static_cast<int>(name.size()));
    char* v = curl_easy_escape(nullptr, value.c_str(), static_cast<int>(value.size()));
    out += fmt::format("{}={}", n ? n : "", v ? v : "");
    curl_free(n);
    curl_free(v);
  }
  return out;
}
