/*
 * Loads a flat JSON object of ids and texts and puts one of them on a label. The shared file
 * object reads the Chinese resource when it is constructed, and each label component asks it for
 * its template id on start. Labels are not told when SetLanguage replaces the map, so they keep
 * their text until set up again.
 */
#include "app/locale/localized_text.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/base/debug_log.h"
#include "engine/core/object.h"
#include "engine/io/resources.h"

LocalizationFile::LocalizationFile() { SetLanguage(std::string(CHINESE)); }

void LocalizationFile::SetLanguage(std::string path) {
  _language = std::move(path);
  // Emptied before loading, so no texts of the former language remain after a failure, while
  // `_language` already names the new path.
  _languageNode.clear();
  std::optional<std::string> text = engine::Resources::Default().LoadText(_language);
  if (!text) {
    DebugLog::LogError(fmt::format("LocalizationFile: '{}' was not found", _language));
    return;
  }
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false,
                                              /*ignore_comments=*/true);
  // With exceptions off, malformed JSON comes back as a discarded value, which is no object and so
  // ends here too.
  if (!json.is_object()) {
    DebugLog::LogError(fmt::format("LocalizationFile: '{}' is not a JSON object", _language));
    return;
  }
  for (const auto& [id, value] : json.items()) {
    // Values that are not strings are passed over, and Get then treats their ids as absent.
    if (value.is_string()) _languageNode.emplace(id, value.get<std::string>());
  }
}

const std::string& LocalizationFile::Get(std::string_view id) const {
  auto it = _languageNode.find(id);
  if (it == _languageNode.end()) {
    throw std::out_of_range(fmt::format("LocalizationFile: no text for '{}' in {}", id, _language));
  }
  return it->second;
}

void LocalizedText::OnStart() {
  engine::UIText* label = object().GetComponent<engine::UIText>();
  _label = label ? engine::Handle<engine::UIText>(label, label->lifeToken()) : engine::Handle<engine::UIText>();
  SetupTextID(_textID);
}

void LocalizedText::SetupTextID(std::string_view /*textID*/) {
  // The lookup precedes the label check, so an unknown id throws even on an object without a
  // label.
  const std::string& text = Singleton<LocalizationFile>::Instance().Get(_textID);
  if (engine::UIText* label = _label.Get()) label->SetText(text);
}

void LocalizedText::SetupTextID(std::string_view /*textID*/,
                                const std::vector<std::string>& /*replaceParams*/) {}
