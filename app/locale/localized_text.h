// A second, simpler text source: a JSON map of ids to texts ("Localization/Chinese.json"),
// loaded once, and the label component that shows one id of it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/base/singleton.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

class LocalizationFile {
 public:
  static constexpr std::string_view CHINESE = "Localization/Chinese.json";
  static constexpr std::string_view ENGLISH = "Localization/English.json";

  const std::string& Language() const { return _language; }
  // Loads the JSON object of texts at `path`, replacing the map. A missing or malformed
  // resource leaves an empty map (logged).
  void SetLanguage(std::string path);

  // The text of `id`; throws std::out_of_range for an id the map lacks, so the caller's
  // frame callback stops and its label keeps what it showed.
  const std::string& Get(std::string_view id) const;

 private:
  friend class Singleton<LocalizationFile>;
  LocalizationFile();

  std::string _language;
  std::map<std::string, std::string, std::less<>> _languageNode;
};

class LocalizedText : public engine::Component {
 public:
  // Set on the template.
  std::string _textID;

  void OnStart() override;
  // Shows the text of `_textID` (the argument is not used: the id of the template wins).
  void SetupTextID(std::string_view textID);
  // The id map has no placeholders to fill, so asking for a text with arguments shows
  // nothing new: the label keeps what it has.
  void SetupTextID(std::string_view textID, const std::vector<std::string>& replaceParams);
  const std::string& TextID() const { return _textID; }

 private:
  engine::Handle<engine::UIText> _label;
};
