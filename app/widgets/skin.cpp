/*
 * Recolours interface parts for day or night mode. The mode lives in the preferences; changing it
 * stores the new value and then calls every registered listener still present. Skin components
 * register on waking, apply their skin on each enable and on each change, and unregister when
 * destroyed. The colour variants look up their key in the table of the current mode, while the
 * image variant picks one of two sprites.
 */
#include "app/widgets/skin.h"

#include <algorithm>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "app/base/debug_log.h"
#include "app/widgets/color_util.h"
#include "engine/core/object.h"
#include "engine/io/preferences.h"

namespace {

// The target component on the skin component's own object, found on first use and kept.
template <class T>
T* Target(engine::Component& self, engine::Handle<T>& cached) {
  // A target destroyed since the last call gives null here and is searched for again.
  if (T* t = cached.Get()) return t;
  T* found = self.object().GetComponent<T>();
  cached = found ? engine::Handle<T>(found, found->lifeToken()) : engine::Handle<T>();
  return found;
}

}  // namespace

bool SkinManager::isNightMode() {
  // With nothing stored the default 0 means day mode.
  return engine::Preferences::Default().GetInteger(KEY_NIGHT_MODE, 0) > 0;
}

void SkinManager::changeNightMode(bool isNightMode) {
  // Stored before anyone is told, because the listeners read the mode back through isNightMode.
  engine::Preferences::Default().SetInteger(KEY_NIGHT_MODE, isNightMode ? 1 : 0);
  // Listeners may come and go while being told (a view rebuilt by the change): call the list
  // as it stood, skipping those removed meanwhile.
  std::vector<Listener> snapshot = OnSkinChangedEvent;
  for (const Listener& l : snapshot) {
    // A skin component's action captures its raw pointer, so calling it after the owner has
    // unregistered could touch a destroyed object. Listeners added during the round are not called
    // in it.
    bool still = std::any_of(OnSkinChangedEvent.begin(), OnSkinChangedEvent.end(),
                             [&](const Listener& live) { return live.owner == l.owner; });
    if (!still || !l.action) continue;
    // One listener that throws a standard exception is logged and does not keep the rest from
    // being told.
    try {
      l.action();
    } catch (const std::exception& e) {
      DebugLog::LogException(e);
    }
  }
}

void SkinManager::RegisterEvent(const void* owner, std::function<void()> action) {
  if (IsQuit()) return;
  SkinManager* manager = Instance();
  if (!manager) return;
  // Keeps one entry per owner: registering again replaces the old action and moves the owner to
  // the end of the order.
  std::erase_if(manager->OnSkinChangedEvent, [owner](const Listener& l) { return l.owner == owner; });
  manager->OnSkinChangedEvent.push_back({owner, std::move(action)});
}

void SkinManager::OnWake() {
  ComponentSingleton<SkinManager>::OnWake();
  // Recorded after the base call has settled the instance, so a duplicate does not overwrite the
  // handle.
  if (Instance() == this) Existing() = engine::Handle<SkinManager>(this, lifeToken());
}

engine::Handle<SkinManager>& SkinManager::Existing() {
  static engine::Handle<SkinManager> existing;
  return existing;
}

void SkinManager::UnRegisterEvent(const void* owner) {
  if (IsQuit()) return;
  // Uses the manager recorded on waking; if none has woken or it is already destroyed, there is no
  // list to clean.
  SkinManager* manager = Existing().Get();
  if (!manager) return;
  std::erase_if(manager->OnSkinChangedEvent, [owner](const Listener& l) { return l.owner == owner; });
}

void SkinComponent::OnWake() {
  // The component's address is the owner key, so OnDestroy must pass the same pointer to remove
  // this entry.
  SkinManager::RegisterEvent(this, [this] { ApplySkin(); });
}

// Applying on enable sets the skin at first show, without waiting for a mode change.
void SkinComponent::OnEnable() { ApplySkin(); }

void SkinComponent::OnDestroy() { SkinManager::UnRegisterEvent(this); }

std::optional<engine::Color> SkinComponent::Lookup(
    std::string_view component, std::string_view key,
    const std::map<std::string, std::string, std::less<>>& day,
    const std::map<std::string, std::string, std::less<>>& night) {
  // Only the current mode's table is searched, so a key must be in both tables to work in both
  // modes.
  const auto& table = SkinManager::isNightMode() ? night : day;
  auto it = table.find(key);
  if (it == table.end()) {
    static std::set<std::string> reported;
    std::string what = fmt::format("{}.{}", component, key);
    // The set lasts as long as the program, so a missing key is logged once per component type and
    // key, not on every apply.
    if (reported.insert(what).second) {
      DebugLog::LogError(fmt::format("{}: the colour key '{}' is not in its table", component, key));
    }
    // No value tells the caller to leave the present colour as it is.
    return std::nullopt;
  }
  return ColorUtil::HexToColor(it->second);
}

const SkinCameraColor::Table& SkinCameraColor::normalColors() {
  static const Table table = {{"BIG_BG", "fffae5ff"}};
  return table;
}
const SkinCameraColor::Table& SkinCameraColor::nightColors() {
  static const Table table = {{"BIG_BG", "26304bff"}};
  return table;
}
void SkinCameraColor::ApplySkin() {
  engine::WorldCamera* camera = Target(*this, mImage);
  if (!camera) return;
  if (auto color = Lookup("SkinCameraColor", colorKey, normalColors(), nightColors())) {
    camera->backgroundColor = *color;
  }
}

void SkinImage::ApplySkin() {
  engine::UIImage* target = Target(*this, mImage);
  // With no sprite pair assigned, the current sprite stays.
  if (!target || !image) return;
  target->SetSprite(SkinManager::isNightMode() ? image->nightImage : image->mormalImage);
}

const SkinImageColor::Table& SkinImageColor::normalColors() {
  static const Table table = {{"BIG_BG", "F6F6F6FF"}, {"SELECTAREA_BG", "FFFFFFFF"}};
  return table;
}
const SkinImageColor::Table& SkinImageColor::nightColors() {
  static const Table table = {{"BIG_BG", "26304bff"}, {"SELECTAREA_BG", "44506fFF"}};
  return table;
}
void SkinImageColor::ApplySkin() {
  engine::UIImage* target = Target(*this, mImage);
  if (!target) return;
  if (auto color = Lookup("SkinImageColor", colorKey, normalColors(), nightColors())) {
    target->color = *color;
  }
}

const SkinTextColor::Table& SkinTextColor::normalColors() {
  // "level_text" is white in both modes but still needs an entry in each table, as Lookup does not
  // fall back from one to the other.
  static const Table table = {
      {"normal_text", "474B4FFF"}, {"level_text", "ffffffff"}, {"deviceid_text", "4F4F4FFF"}};
  return table;
}
const SkinTextColor::Table& SkinTextColor::nightColors() {
  static const Table table = {
      {"normal_text", "ffffffff"}, {"level_text", "ffffffff"}, {"deviceid_text", "ffffffff"}};
  return table;
}
void SkinTextColor::ApplySkin() {
  // A missing text component ends the call before the lookup, so no key error is logged for it.
  engine::UIText* target = Target(*this, mText);
  if (!target) return;
  if (auto color = Lookup("SkinTextColor", colorKey, normalColors(), nightColors())) {
    target->color = *color;
  }
}
