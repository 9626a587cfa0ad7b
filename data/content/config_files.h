// Where the configuration lives and the small components around it: the cached files under
// the app's data folder ("Data/..."), written when newer data is downloaded, against the
// built-in resources shipped with the app; the pair of configuration versions; and the file
// and protocol-buffers functions the content code shares.
//
// Every path here is relative to the app's data folder (engine::DataFolder); the built-in
// resources are read through engine::Resources by name without extension.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

struct GamePaths {
  static constexpr std::string_view VERSION_FILENAME = "version";
  static constexpr std::string_view APP_IS_TEST_FILENAME = "app";
  static constexpr std::string_view GAME_FILENAME = "game";
  static constexpr std::string_view DATA_FILENAME = "data";
  static constexpr std::string_view SECTIONS_DIRECTORY_NAME = "sections";
  static constexpr std::string_view LEVELDATA_DIRECTORY_NAME = "leveldata";
  static constexpr std::string_view CACHE_FILE_EXTENSION = ".data";
  static constexpr std::string_view RES_FILE_EXTENSION = ".bytes";
  static constexpr std::string_view GAME_DATA_FILENAME = "game.data";
  static constexpr std::string_view CACHE_ROOT_DIRECTORY = "";
  static constexpr std::string_view CACHE_GAME_DATA_DIRECTORY = "Data";
  static constexpr std::string_view VERSION_FILEPATH = "version";
  static constexpr std::string_view APP_IS_TEST_FILEPATH = "app";
  static constexpr std::string_view CACHE_GAME_DATA_FILEPATH = "Data/game.data";
  static constexpr std::string_view PB_CACHE_GAME_DATA_FILEPATH = "Data/pb_game.data";
  static constexpr std::string_view CACHE_LEVELDATA_ROOT = "Data/leveldata";
  static constexpr std::string_view CACHE_DATA_FILEPATH = "Data/data.data";
  static constexpr std::string_view PB_CACHE_DATA_FILEPATH = "Data/pb_data.data";

  // The text after the last "/" (the whole text without one). An empty address is logged as
  // "从url[]中获取文件名异常" and raised as std::invalid_argument.
  static std::string GetFileNameFromUrl(std::string_view url);
  // "leveldata/<file name>": the built-in resource of a section's level pack.
  static std::string GetResourceSectionPath(std::string_view url);
  // "Data/leveldata/<file name>.data": the cached file of a section's level pack.
  static std::string GetCacheSectionPath(std::string_view url);
};

// Configuration records from the cache first and the built-in resources second.
class ResourceLoader {
 public:
  static constexpr std::string_view DATAFILE_ROOT = "Data";
  static constexpr std::string_view DATA_EXTENSION = ".data";

  // The whole content of "Data/<fileName>.data" when it exists; none otherwise.
  static std::optional<Bytes> LoadConfigFromChache(std::string_view fileName);
  // The built-in resource of that name; none when missing.
  static std::optional<Bytes> LoadConfigFromResource(std::string_view fileName);
  // The cached bytes when they exist and are not empty, else the built-in resource's. When
  // that is missing or empty too, "ResourceLoader.LoadConfig failured:<name>" is logged as an
  // error and the missing or empty result is returned.
  static std::optional<Bytes> LoadConfig(std::string_view fileName);
};

// Thrown for bytes that are not the packed record asked for.
class ProtoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Protocol-buffers reading and writing of the packed records (ResponseGames, ServerData).
template <class T>
struct ProtoBinding;

struct ResponseGames;
class ServerData;

template <>
struct ProtoBinding<ResponseGames> {
  static std::shared_ptr<ResponseGames> Parse(const std::uint8_t* data, std::size_t size);
  static Bytes Write(const ResponseGames& games);
};

template <>
struct ProtoBinding<ServerData> {
  static std::shared_ptr<ServerData> Parse(const std::uint8_t* data, std::size_t size);
  static Bytes Write(const ServerData& data);
};

class ProtoUtil {
 public:
  // None for missing or empty bytes; otherwise the record, or ProtoError for bytes that are
  // not one (truncated, not protocol buffers, or of another shape).
  template <class T>
  static std::shared_ptr<T> Deserialize(const std::optional<Bytes>& buff) {
    if (!buff || buff->empty()) return nullptr;
    return ProtoBinding<T>::Parse(buff->data(), buff->size());
  }
  // The empty array for none; otherwise the record's encoding.
  template <class T>
  static Bytes Serialize(const T* obj) {
    if (obj == nullptr) return {};
    return ProtoBinding<T>::Write(*obj);
  }
};

// Reads a packed record the way start-up does: the cached file "Data/<name>.data" when it is
// present and not empty, else the built-in resource "<name>". A cached file that does not
// parse is logged, deleted (so that it cannot shadow the built-in record on later runs) and
// the built-in record is used instead; a built-in record that does not parse is logged and
// gives none. Never throws.
template <class T>
std::shared_ptr<T> LoadPackedRecord(std::string_view name);

class ConfigVersion {
 public:
  std::int32_t GameConfigVersion = 0;
  std::int32_t ServerConfigVersion = 0;

  static constexpr std::string_view CacheFullname = "Data/configversion.data";
  // The start-up check ran in this run.
  static inline bool isInitialized = false;

  // None for empty text; otherwise "<catalogue>|<settings>" (empty parts dropped). A part
  // that is not a decimal number, or a missing part, throws std::invalid_argument.
  static std::optional<ConfigVersion> Parse(std::string_view text);
  static std::optional<ConfigVersion> FromBytes(const std::optional<Bytes>& bytes);
  // The stored pair ("configversion", cache first); both 0 when there is none; none (logged)
  // when the stored text does not parse.
  static std::optional<ConfigVersion> Load();
  // Writes the text form to the cached file; a failure throws std::runtime_error.
  void Save() const;
  std::string ToString() const;

  // The start-up check, once per run: a cached version file older than the built-in one in
  // either number is deleted ("删除本地版本文件"). A cached file that does not parse is deleted
  // too; without a built-in version file the cached one is kept.
  static void CheckCache();
  // Lets CheckCache run again (tests).
  static void ResetCheck();

  bool operator==(const ConfigVersion&) const = default;
};

class FileUtil {
 public:
  // Create the folders and write the whole file in the app's data folder. A failure is logged
  // as "WriteAllBytes:" (or "FileWrite:") with the path and is not raised; the result says
  // whether the file was written.
  static bool WriteAllBytes(std::string_view filePath, const Bytes& content);
  static bool WriteAllText(std::string_view filePath, std::string_view content);
  // Deletes the cached settings and then the cached catalogue, each when it exists.
  static void DeleteCachedConfigs();
};
