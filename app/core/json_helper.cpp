#include "app/core/json_helper.h"

#include <thread>
#include <unordered_map>

#include "app/core/core_log.h"
#include "engine/base/worker_pool.h"

namespace {

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

// Per type, the results by their whole text. Keyed by the text itself, never by a hash alone,
// so that two texts can never share a result.
using TextMap = std::unordered_map<std::string, std::shared_ptr<void>, TextHash, std::equal_to<>>;

std::unordered_map<std::type_index, TextMap>& Caches() {
  static std::unordered_map<std::type_index, TextMap> caches;
  return caches;
}

engine::WorkerPool& Workers() {
  // Parsing is occasional and short; two threads keep a large text from holding up another.
  static engine::WorkerPool pool(2);
  return pool;
}

}  // namespace

JsonIn JsonHelper::Parse(std::string_view json) {
  try {
    return JsonIn::parse(json.begin(), json.end(), nullptr, /*allow_exceptions=*/true,
                         /*ignore_comments=*/true);
  } catch (const JsonIn::exception& error) {
    throw JsonError(std::string("malformed text: ") + error.what());
  }
}

std::string JsonHelper::Dump(const JsonOut& out) {
  // Invalid UTF-8 in a text is replaced rather than failing the whole write.
  return out.dump(-1, ' ', false, JsonOut::error_handler_t::replace);
}

const std::shared_ptr<void>* JsonHelper::CacheFind(std::type_index type, std::string_view json) {
  auto& caches = Caches();
  auto byType = caches.find(type);
  if (byType == caches.end()) return nullptr;
  auto found = byType->second.find(json);
  return found == byType->second.end() ? nullptr : &found->second;
}

void JsonHelper::CacheStore(std::type_index type, std::string_view json, std::shared_ptr<void> value) {
  Caches()[type].insert_or_assign(std::string(json), std::move(value));
}

size_t JsonHelper::CacheSize() {
  size_t size = 0;
  for (const auto& [type, texts] : Caches()) size += texts.size();
  return size;
}

void JsonHelper::RunOnWorker(std::function<void()> job) { Workers().Submit(std::move(job)); }

void JsonHelper::LogAsyncError(const JsonError& error) {
  CoreLog::LogError(fmt::format("JsonHelper.FromJsonAsync: {}", error.what()));
}
