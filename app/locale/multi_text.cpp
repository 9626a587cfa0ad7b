/*
 * Keeps labels in step with the shown language. Both components subscribe on wake with their own
 * address as owner and unsubscribe on destruction, since the handlers capture `this`. MultiText
 * sets the text and then the font named by the text's table entry; MultiFixedFontText leaves the
 * text alone and picks a font per language from its config.
 */
#include "app/locale/multi_text.h"

#include <set>
#include <utility>

#include <fmt/format.h>

#include "app/base/common_utils.h"
#include "app/base/debug_log.h"
#include "app/locale/languages_manager.h"
#include "app/locale/localize_util.h"
#include "engine/core/object.h"

// The label is looked up again whenever the handle yields nothing, so one added later is still
// found. Callers must expect null.
engine::UIText* BaseMultiText::GetText() {
  if (engine::UIText* text = mText.Get()) return text;
  engine::UIText* found = object().GetComponent<engine::UIText>();
  mText = found ? engine::Handle<engine::UIText>(found, found->lifeToken()) : engine::Handle<engine::UIText>();
  return found;
}

void MultiText::SetKey(std::string key) {
  MultiKey = std::move(key);
  UpdateText();
}

void MultiText::SetFixedText(std::string key, std::string _value) {
  MultiKey = std::move(key);
  value = std::move(_value);
  UpdateText();
}

void MultiText::SetFormatText(std::string key, std::optional<std::vector<std::string>> param) {
  MultiKey = std::move(key);
  parameters = std::move(param);
  UpdateText();
}

// A non-empty `value` wins over the key's text and is shown unformatted, but the lookup runs
// regardless because it supplies the font. `value` stays in force through later SetKey and
// SetFormatText calls, until SetFixedText passes an empty one.
void MultiText::UpdateText() {
  std::string text = LocalizeUtil::GetStringWithFont(MultiKey, mFontName);
  if (value.empty()) {
    if (mFontName.empty() && !MultiKey.empty() && !LanguagesManager::IsQuitting()) {
      // Missing texts show empty; say so once per key and language, not on every refresh.
      static std::set<std::pair<EnLanguage, std::string>> reported;
      EnLanguage language = LanguagesManager::GetLanguageType();
      // The set is shared by all MultiText objects, so two labels with the same missing key log
      // once. The second lookup separates a missing entry from one whose font column is merely
      // empty.
      if (reported.emplace(language, MultiKey).second &&
          LanguagesManager::Instance()->GetLanguage(MultiKey) == nullptr) {
        DebugLog::LogErrorWithContext(
            fmt::format("MultiText: the key '{}' has no text in '{}'", MultiKey, EnumText(language)),
            &object());
      }
    }
    // Without parameters the text is shown as stored, so "{0}" and doubled braces appear
    // literally.
    if (parameters) {
      std::optional<std::string> formatted = LocalizeUtil::Format(text, *parameters);
      if (!formatted) {
        DebugLog::LogErrorWithContext(
            fmt::format("MultiText: '{}' does not take {} argument(s)", MultiKey, parameters->size()),
            &object());
        // Leaves before both the text and the font are touched: "{0}/{1}" with a single argument
        // keeps what the label showed.
        return;
      }
      text = std::move(*formatted);
    }
  } else {
    text = value;
  }
  if (engine::UIText* label = GetText()) label->SetText(std::move(text));
  ApplyFont(mFontName);
}

void MultiText::ApplyFont(const std::string& fontName) {
  if (fontName.empty()) return;
  engine::UIText* label = GetText();
  // Spares the loader on each refresh when the label already uses that font.
  if (label && label->font == fontName) return;
  if (FontLoader* loader = FontLoader::Instance()) {
    // Capturing `this` relies on LoadFont calling back before it returns.
    loader->LoadFont(fontName, [this](const FontPtr& font) { OnFontLoaded(font); });
  }
}

void MultiText::OnFontLoaded(const FontPtr& font) {
  // Without the font the label keeps the one it has: the engine draws what that font lacks
  // from its fallback family, which beats a label without any font.
  if (!font) return;
  if (engine::UIText* label = GetText()) label->font = font->name;
}

void MultiText::OnWake() {
  // The subscription lasts until OnDestroy, not until the component is disabled, so disabled
  // labels are refreshed on a change as well.
  LanguagesManager::RegisterEvent(this, [this](EnLanguage, EnLanguage) { UpdateText(); });
}

void MultiText::OnEnable() { UpdateText(); }

void MultiText::OnDestroy() { LanguagesManager::UnRegisterEvent(this); }

void MultiFixedFontText::RefreshFont() {
  if (!multiFontConfig) return;
  EnLanguage language = LanguagesManager::GetLanguageType(LanguagesManager::LanguageType());
  // The built-in font is the default for a language the config does not list. As that name is not
  // empty, an empty one below comes from the config itself, and the label then keeps its font.
  std::string fontName = CommonUtils::GetOrDefault(multiFontConfig->LanguageFontConfig(), language,
                                                   std::string(FontLoader::kBuiltinFontName));
  if (fontName.empty()) {
    DebugLog::LogError(fmt::format("MultiFixedFontText.refreshFont:{}", EnumText(language)));
    return;
  }
  if (FontLoader* loader = FontLoader::Instance()) {
    loader->LoadFont(fontName, [this](const FontPtr& font) { OnFontLoaded(font); });
  }
}

void MultiFixedFontText::OnFontLoaded(const FontPtr& font) {
  if (!font) return;
  if (engine::UIText* label = GetText()) label->font = font->name;
}

void MultiFixedFontText::OnWake() {
  LanguagesManager::RegisterEvent(this, [this](EnLanguage, EnLanguage) { RefreshFont(); });
}

// The first font is set here; afterwards only a language change sets it again, not re-enabling.
void MultiFixedFontText::OnStart() { RefreshFont(); }

void MultiFixedFontText::OnDestroy() {
  if (!mIsQuit) LanguagesManager::UnRegisterEvent(this);
}
