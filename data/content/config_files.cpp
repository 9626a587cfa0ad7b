/*
 * Reads the game's configuration from two places, a cached copy in the data folder and the one
 * built into the resources, and prefers the cached copy as long as it has content. Packed records
 * go through LoadPackedRecord, which also falls back to the built-in copy when the cached one does
 * not parse. ConfigVersion holds the pair of version numbers, and its CheckCache drops a cached
 * version file that is behind the built-in one. That check runs once, its flag being shared state
 * that ResetCheck clears. The remaining helpers build paths from section addresses and write or
 * delete files in the default data folder, which must be set before they are called.
 */
#include "data/content/config_files.h"

#include <fmt/format.h>

#include <charconv>

#include "app/base/debug_log.h"
#include "data/content/game_records.h"
#include "data/content/server_data.h"
#include "data/proto/content.pb.h"
#include "engine/base/log.h"
#include "engine/io/data_folder.h"
#include "engine/io/resources.h"

namespace {

std::string TextOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The whole part must be a number that fits an int: from_chars stops at the first character it
// can't use, so "12a", " 12" or "12" with a line break after it throws instead of passing as 12.
int ParseVersionPart(std::string_view part) {
  int value = 0;
  auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  if (error != std::errc() || end != part.data() + part.size()) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a version number", part));
  }
  return value;
}

}  // namespace

// Takes what follows the last slash, so "a/b/c.bin" gives "c.bin", and an address without a slash
// is returned whole. An empty address is logged and throws, which passes through both path
// builders below.
std::string GamePaths::GetFileNameFromUrl(std::string_view url) {
  if (url.empty()) {
    DebugLog::LogError(fmt::format("从url[{}]中获取文件名异常", url));
    throw std::invalid_argument("a section address without a file name");
  }
  auto slash = url.rfind('/');
  return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

std::string GamePaths::GetResourceSectionPath(std::string_view url) {
  return fmt::format("{}/{}", LEVELDATA_DIRECTORY_NAME, GetFileNameFromUrl(url));
}

// The cache extension is added after the full file name, so "a/b/c.bin" is looked up as "c.bin"
// plus that extension under the cache root.
std::string GamePaths::GetCacheSectionPath(std::string_view url) {
  return fmt::format("{}/{}{}", CACHE_LEVELDATA_ROOT, GetFileNameFromUrl(url), CACHE_FILE_EXTENSION);
}

// A missing file or an empty name gives nullopt, while a file of zero bytes can still come back as
// an empty value. Callers therefore test for both.
std::optional<Bytes> ResourceLoader::LoadConfigFromChache(std::string_view fileName) {
  if (fileName.empty()) return std::nullopt;
  std::string path = fmt::format("{}/{}{}", DATAFILE_ROOT, fileName, DATA_EXTENSION);
  auto& folder = engine::DataFolder::Default();
  if (!folder.Exists(path)) return std::nullopt;
  return folder.ReadBytes(path);
}

std::optional<Bytes> ResourceLoader::LoadConfigFromResource(std::string_view fileName) {
  return engine::Resources::Default().LoadBytes(fileName);
}

// The built-in result is returned even when it is absent or empty; the error is only logged, so
// the caller has to check what it gets.
std::optional<Bytes> ResourceLoader::LoadConfig(std::string_view fileName) {
  if (auto cached = LoadConfigFromChache(fileName); cached && !cached->empty()) return cached;
  auto builtIn = LoadConfigFromResource(fileName);
  if (!builtIn || builtIn->empty()) {
    engine::Log::Error(fmt::format("ResourceLoader.LoadConfig failured:{}", fileName));
  }
  return builtIn;
}

// Bytes that protobuf rejects become a ProtoError, the one exception type LoadPackedRecord catches
// to fall back or give up.
std::shared_ptr<ResponseGames> ProtoBinding<ResponseGames>::Parse(const std::uint8_t* data,
                                                                  std::size_t size) {
  pb::ResponseGames message;
  if (!message.ParseFromArray(data, static_cast<int>(size))) {
    throw ProtoError(fmt::format("{} bytes are not a packed game catalogue", size));
  }
  return std::make_shared<ResponseGames>(ResponseGames::FromProto(message));
}

Bytes ProtoBinding<ResponseGames>::Write(const ResponseGames& games) {
  pb::ResponseGames message;
  games.ToProto(message);
  std::string out = message.SerializeAsString();
  return Bytes(out.begin(), out.end());
}

// Tries the cached record, then the built-in one, and returns null when neither can be used.
// LoadConfig won't do here: it picks a copy by its being non-empty, before anyone knows whether it
// parses.
template <class T>
std::shared_ptr<T> LoadPackedRecord(std::string_view name) {
  auto& folder = engine::DataFolder::Default();
  std::string cachePath = fmt::format("{}/{}{}", ResourceLoader::DATAFILE_ROOT, name,
                                      ResourceLoader::DATA_EXTENSION);
  if (auto cached = ResourceLoader::LoadConfigFromChache(name); cached && !cached->empty()) {
    try {
      return ProtoUtil::Deserialize<T>(cached);
    } catch (const ProtoError& e) {
      engine::Log::Error(fmt::format("the cached {} is damaged ({}); deleting it and using the built-in one",
                                     cachePath, e.what()));
      // With the damaged copy gone, the next load goes straight to the built-in record instead of
      // failing on the same bytes again.
      folder.DeleteFile(cachePath);
    }
  }
  auto builtIn = ResourceLoader::LoadConfigFromResource(name);
  if (!builtIn || builtIn->empty()) {
    engine::Log::Error(fmt::format("ResourceLoader.LoadConfig failured:{}", name));
    return nullptr;
  }
  try {
    return ProtoUtil::Deserialize<T>(builtIn);
  } catch (const ProtoError& e) {
    engine::Log::Error(fmt::format("the built-in {} is damaged: {}", name, e.what()));
    return nullptr;
  }
}

// The template's body is in this source file, so each record type loaded from elsewhere needs an
// instantiation here, or the program does not link.
template std::shared_ptr<ResponseGames> LoadPackedRecord<ResponseGames>(std::string_view);
template std::shared_ptr<ServerData> LoadPackedRecord<ServerData>(std::string_view);

// Reads "game|server", so "3|15" gives game version 3 and settings version 15. Empty text is no
// version at all and gives nullopt, but text with fewer than two parts throws. Parts after the
// second are ignored.
std::optional<ConfigVersion> ConfigVersion::Parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // For "3|15" the first pass takes "3" and moves start to 2; the second finds no bar, takes "15"
  // up to the end and sets start to 5, past the size of 4, which ends the loop. Empty pieces are
  // skipped, so "3||15" reads the same.
  while (start <= text.size()) {
    std::size_t bar = text.find('|', start);
    if (bar == std::string_view::npos) bar = text.size();
    if (bar > start) parts.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
  if (parts.size() < 2) {
    throw std::invalid_argument(fmt::format("the version text \"{}\" lacks the settings version", text));
  }
  ConfigVersion version;
  version.GameConfigVersion = ParseVersionPart(parts[0]);
  version.ServerConfigVersion = ParseVersionPart(parts[1]);
  return version;
}

std::optional<ConfigVersion> ConfigVersion::FromBytes(const std::optional<Bytes>& bytes) {
  if (!bytes || bytes->empty()) return std::nullopt;
  return Parse(TextOf(*bytes));
}

// Two outcomes to keep apart: no version file in either place gives a default ConfigVersion, while
// one that can't be read as a version is logged and gives nullopt.
std::optional<ConfigVersion> ConfigVersion::Load() {
  try {
    auto bytes = ResourceLoader::LoadConfig("configversion");
    if (!bytes || bytes->empty()) return ConfigVersion{};
    return FromBytes(bytes);
  } catch (const std::exception& e) {
    DebugLog::LogError(fmt::format("ConfigVersion.Load: {}", e.what()));
    return std::nullopt;
  }
}

// A failed write throws here, unlike the FileUtil writers, which log it and return false.
void ConfigVersion::Save() const {
  if (!engine::DataFolder::Default().WriteText(CacheFullname, ToString())) {
    throw std::runtime_error(fmt::format("cannot write {}", CacheFullname));
  }
}

std::string ConfigVersion::ToString() const {
  // Must stay in the form Parse reads, game version first, since Save writes this text and later
  // runs load it.
  return fmt::format("{}|{}", GameConfigVersion, ServerConfigVersion);
}

void ConfigVersion::CheckCache() {
  if (isInitialized) return;
  // Set before any work, so a check that ends early, on a missing or unreadable file too, is not
  // repeated until ResetCheck.
  isInitialized = true;
  auto cached = ResourceLoader::LoadConfigFromChache("configversion");
  if (!cached || cached->empty()) return;
  auto builtInBytes = ResourceLoader::LoadConfigFromResource("configversion");
  auto& folder = engine::DataFolder::Default();

  std::optional<ConfigVersion> mine;
  try {
    mine = FromBytes(cached);
  } catch (const std::exception& e) {
    // An unreadable version file can only make later checks wrong; a new one is written with
    // the next download.
    engine::Log::Error(fmt::format("the cached version file does not parse ({}); 删除本地版本文件", e.what()));
    if (!folder.DeleteFile(CacheFullname)) engine::Log::Error("cannot delete the cached version file");
    return;
  }
  if (!mine) return;
  std::optional<ConfigVersion> builtIn;
  try {
    builtIn = FromBytes(builtInBytes);
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("the built-in version file does not parse: {}", e.what()));
    return;
  }
  if (!builtIn) {
    engine::Log::Error("the built-in version file is missing; the cached one is kept");
    return;
  }
  // Both numbers must be at least the built-in ones for the cached file to stay. A cached "5|3"
  // against a built-in "4|4" is deleted, because its settings version is behind although its game
  // version is ahead.
  if (mine->GameConfigVersion >= builtIn->GameConfigVersion &&
      mine->ServerConfigVersion >= builtIn->ServerConfigVersion) {
    return;
  }
  DebugLog::LogError("删除本地版本文件");
  if (!folder.DeleteFile(CacheFullname)) engine::Log::Error("cannot delete the cached version file");
}

void ConfigVersion::ResetCheck() { isInitialized = false; }

bool FileUtil::WriteAllBytes(std::string_view filePath, const Bytes& content) {
  if (engine::DataFolder::Default().WriteBytes(filePath, content)) return true;
  DebugLog::LogError(fmt::format("WriteAllBytes:write failed    {}   <{} bytes>", filePath, content.size()));
  return false;
}

bool FileUtil::WriteAllText(std::string_view filePath, std::string_view content) {
  if (engine::DataFolder::Default().WriteText(filePath, content)) return true;
  DebugLog::LogError(fmt::format("FileWrite:write failed    {}   {}", filePath, content));
  return false;
}

// A file that isn't there is passed over, so this can be called with nothing cached.
void FileUtil::DeleteCachedConfigs() {
  auto& folder = engine::DataFolder::Default();
  for (std::string_view path : {GamePaths::PB_CACHE_DATA_FILEPATH, GamePaths::PB_CACHE_GAME_DATA_FILEPATH}) {
    if (folder.Exists(path)) folder.DeleteFile(path);
  }
}
