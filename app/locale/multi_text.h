// Labels that follow the language: MultiText shows a key's text (formatted, or replaced by a
// fixed text) in the font its table entry names; MultiFixedFontText keeps its text and only
// switches the font per language. Both sit on an object with an engine::UIText and stay
// subscribed to language changes from waking to destruction, also while hidden, so a hidden
// label is right when it is shown again.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/base/component_singleton.h"
#include "app/locale/en_language.h"
#include "app/locale/font_loader.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

class BaseMultiText : public ApplicationListener {
 public:
  // The label's text component, found on this object on first use and kept.
  engine::UIText* GetText();

 protected:
  engine::Handle<engine::UIText> mText;
};

class MultiText : public BaseMultiText {
 public:
  // The localization key; a template may set it.
  std::string MultiKey;
  // Shown instead of the key's text when not empty.
  std::string value;
  // Composite-format arguments for the key's text.
  std::optional<std::vector<std::string>> parameters;
  // The font name of the key's entry, refreshed on every update ("" without an entry).
  std::string mFontName;

  void SetKey(std::string key);
  void SetFixedText(std::string key, std::string _value);
  void SetFormatText(std::string key, std::optional<std::vector<std::string>> param);
  void UpdateText();
  void ApplyFont(const std::string& fontName);

  void OnWake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnFontLoaded(const FontPtr& font);
};

// The font per language of a MultiFixedFontText, authored as an asset.
struct MultiFontConfig {
  EnLanguageStringDictionary languageFontConfig;
  const std::map<EnLanguage, std::string>& LanguageFontConfig() const {
    return languageFontConfig.dictionary;
  }
};

class MultiFixedFontText : public BaseMultiText {
 public:
  std::shared_ptr<const MultiFontConfig> multiFontConfig;

  // Puts the shown language's font on the label ("Arial" for a language without an entry).
  void RefreshFont();

  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnFontLoaded(const FontPtr& font);
};
