/*
 * Asks the configured server for grants, leaves out those already handled and shows the rest one
 * view at a time. onCompensation sends the request, OnResponse fills the queue, and
 * showCompensation takes a grant from it and pushes its view with a claim callback. That callback
 * leads to OnClaim, which stores the id and moves on to the next grant or closes the host.
 */
#include "economy/rewards/compensation.h"

#include <algorithm>

#include "app/base/debug_log.h"
#include "app/core/json_helper.h"
#include "app/views/context_manager.h"
#include "data/content/net_manager.h"
#include "data/player/prefs_store.h"
#include "engine/base/strings.h"

// Gives the slot itself by reference, so a caller can set it; it is empty until then, which turns
// requests off.
std::string& CompensationManager::ConfiguredSlot() {
  static std::string url;
  return url;
}

std::string CompensationManager::ConfiguredUrl() { return ConfiguredSlot(); }

bool CompensationManager::IsAllowedUrl(std::string_view url) {
  const std::string lower = engine::ToLowerAscii(url);
  // The scheme prefix is 8 characters long, so at least one more must follow. The text was
  // lower-cased first, so an upper-case scheme passes as well.
  if (lower.rfind("https://", 0) == 0) return lower.size() > 8;
  for (std::string_view host : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/"}) {
    if (lower.rfind(host, 0) == 0) return true;
  }
  return false;
}

void CompensationManager::onCompensation() {
  if (!NetManager::NetWorkReachable()) return;
  const std::string url = ConfiguredUrl();
  if (url.empty()) return;  // no server is configured: nothing to ask
  if (!IsAllowedUrl(url)) {
    DebugLog::LogError("CompensationManager: the configured server is not an https address; no request is made");
    return;
  }
  // Turned on after the early returns, because only the two reply handlers turn it off again.
  if (showLoading) showLoading(true);
  engine::Handle<CompensationManager> self = HandleAs<CompensationManager>();
  NetManager::Get(
      url,
      [self](const std::string& u, const Bytes& body) {
        if (CompensationManager* m = self.Get()) m->OnResponse(u, body);
      },
      [self](const std::string& u, const std::string& error) {
        if (CompensationManager* m = self.Get()) m->OnRequestError(u, error);
      });
}

void CompensationManager::OnRequestError(const std::string& url, const std::string& errorMsg) {
  (void)url;
  (void)errorMsg;
  if (showLoading) showLoading(false);
}

void CompensationManager::OnResponse(const std::string& url, const Bytes& result) {
  (void)url;
  if (showLoading) showLoading(false);
  try {
    const std::string text(result.begin(), result.end());
    auto response = JsonHelper::FromJson<ServerResponse>(text);
    // Returns before the queue is replaced, so a failed or empty answer leaves earlier grants
    // waiting.
    if (!response || response->code != 200 || response->data.empty()) return;
    compensations = std::deque<Compensation>{};
    const std::vector<std::string> handled = GetHandledIds();
    for (const Compensation& grant : response->data) {
      // Handled ids are stored as decimal text, so the number is converted before comparing: 12 is
      // looked up as "12".
      if (std::find(handled.begin(), handled.end(), std::to_string(grant.id)) == handled.end()) {
        compensations->push_back(grant);
      }
    }
    showCompensation();
  } catch (const std::exception& error) {
    DebugLog::LogError(std::string("CompensationManager: the answer cannot be read: ") + error.what());
  }
}

// Shows at most one grant per call; OnClaim calls it again for the next. A grant leaves the queue
// when it is shown but is recorded as handled only when claimed, so an unclaimed one is accepted
// again if a later answer contains it.
void CompensationManager::showCompensation() {
  if (!compensations) return;
  engine::Handle<CompensationManager> self = HandleAs<CompensationManager>();
  auto claim = [self](const Compensation& grant) {
    if (CompensationManager* m = self.Get()) m->OnClaim(grant);
  };
  while (!compensations->empty()) {
    Compensation grant = compensations->front();
    compensations->pop_front();
    if (grant.type == "coins") {
      ContextManager::Instance().Push(std::make_shared<CompensationViewContext>(grant, claim));
      return;
    }
    if (grant.type == "noads") {
      ContextManager::Instance().Push(std::make_shared<CompensationNoAdsViewContext>(grant, claim));
      return;
    }
    // An unknown type is left unhandled (it may be known to a later version) and passed over,
    // so that it cannot hold back the grants after it.
    DebugLog::LogError("CompensationManager: a grant of an unknown type is skipped: " + grant.type);
  }
}

void CompensationManager::OnClaim(const Compensation& grant) {
  // Recorded before the next view is shown, so that a later answer with the same id is filtered
  // out.
  AddHandledId(std::to_string(grant.id));
  if (!compensations || !compensations->empty()) {
    showCompensation();
    // The queue is also empty when its last grant has just been shown, so the search for the two
    // views keeps the host open under it. If only unknown types were left, no view was pushed and
    // the host closes.
    if (compensations && compensations->empty() && ContextManager::Instance().FindContext(UIType::CompensationCoinView) == nullptr &&
        ContextManager::Instance().FindContext(UIType::CompensationNoAdsView) == nullptr) {
      if (closeHost) closeHost();
    }
    return;
  }
  if (closeHost) closeHost();
}

std::vector<std::string> CompensationManager::GetHandledIds() {
  const std::string stored = PrefsStore::Get<std::string>(kHandledKey);
  std::vector<std::string> ids;
  // Without this return, splitting an empty text would give one empty id, and the next
  // AddHandledId would store a leading bar.
  if (stored.empty()) return ids;
  size_t start = 0;
  while (true) {
    const size_t bar = stored.find('|', start);
    ids.push_back(stored.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return ids;
}

// Rewrites the whole list: "3|17" and id 5 become "3|17|5". An id must not contain a bar, which
// holds for the numbers OnClaim passes.
void CompensationManager::AddHandledId(const std::string& id) {
  std::vector<std::string> ids = GetHandledIds();
  ids.push_back(id);
  std::string joined;
  for (size_t i = 0; i < ids.size(); ++i) joined += (i ? "|" : "") + ids[i];
  PrefsStore::Set(kHandledKey, joined);
}
