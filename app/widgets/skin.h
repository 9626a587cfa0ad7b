// The day and night skins. One stored switch ("KEY_NIGHT_MODE", 1 = night) says which is on;
// skin components on cameras, images and texts colour or swap their target from fixed tables
// each time they are enabled and each time the skin changes. A component stays subscribed
// from waking to destruction, also while hidden, so a hidden view is right when it shows.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/base/component_singleton.h"
#include "engine/core/handle.h"
#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"

class SkinManager : public ComponentSingleton<SkinManager> {
 public:
  static constexpr std::string_view KEY_NIGHT_MODE = "KEY_NIGHT_MODE";

  // Read from the preferences every time; false when never stored.
  static bool isNightMode();
  // Stores the switch and tells every listener, also when the value does not change.
  void changeNightMode(bool isNightMode);

  // A listener is known by its owner. Both do nothing while the app quits, so no manager is
  // made during shutdown.
  static void RegisterEvent(const void* owner, std::function<void()> action);
  static void UnRegisterEvent(const void* owner);

  int ListenerCount() const { return static_cast<int>(OnSkinChangedEvent.size()); }

  void OnWake() override;

 private:
  // The registered instance while it lives, without finding or making one: removing a
  // listener never makes a manager.
  static engine::Handle<SkinManager>& Existing();

  struct Listener {
    const void* owner;
    std::function<void()> action;
  };
  std::vector<Listener> OnSkinChangedEvent;
};

// Two sprites of one image, authored as an asset.
struct SkinImageConfig {
  std::string mormalImage;
  std::string nightImage;
};

// The common life of the skin components: subscribe on wake, apply on enable and on every
// change, unsubscribe on destroy.
class SkinComponent : public engine::Component {
 public:
  virtual void ApplySkin() = 0;
  void OnWake() override;
  void OnEnable() override;
  void OnDestroy() override;

 protected:
  // The colour of `key` in the day or night table; nothing (logged once per key) for a key
  // the table lacks, and the target then keeps its colour.
  static std::optional<engine::Color> Lookup(std::string_view component, std::string_view key,
                                             const std::map<std::string, std::string, std::less<>>& day,
                                             const std::map<std::string, std::string, std::less<>>& night);
};

class SkinCameraColor : public SkinComponent {
 public:
  using Table = std::map<std::string, std::string, std::less<>>;
  static const Table& normalColors();
  static const Table& nightColors();

  std::string colorKey;
  void ApplySkin() override;

 private:
  engine::Handle<engine::WorldCamera> mImage;
};

class SkinImage : public SkinComponent {
 public:
  std::shared_ptr<const SkinImageConfig> image;
  void ApplySkin() override;

 private:
  engine::Handle<engine::UIImage> mImage;
};

class SkinImageColor : public SkinComponent {
 public:
  using Table = SkinCameraColor::Table;
  static const Table& normalColors();
  static const Table& nightColors();

  std::string colorKey;
  void ApplySkin() override;

 private:
  engine::Handle<engine::UIImage> mImage;
};

class SkinTextColor : public SkinComponent {
 public:
  using Table = SkinCameraColor::Table;
  static const Table& normalColors();
  static const Table& nightColors();

  std::string colorKey;
  void ApplySkin() override;

 private:
  engine::Handle<engine::UIText> mText;
};
