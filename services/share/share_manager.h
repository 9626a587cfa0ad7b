// ShareManager: the three things a player can share.
//
//   ShareLevelSettleMent(levelUp)   a picture of the completed level, drawn offscreen from the
//                                   template "View/FacebookShareView" and written as
//                                   "levelsettlement_share.png" (settlement view)
//   ShareImage(text, type)          a screenshot of the whole screen, "level_share.jpg"
//                                   (pause view, asking a friend for help)
//   ShareResourceImage(text, type)  the built-in picture "share", written once as "share.png"
//                                   (settings view, inviting a friend)
//
// Every file goes into the app's data folder; each share sends the analytics event "share"
// and hands text, picture path and link to TarvexShareUtil::ShareNative, which on this
// machine records the call (see TarvexShareUtil). A picture that cannot be drawn, encoded or
// written is logged and nothing is handed on; the event is still sent.
//
// The level-picture template holds "Camera" (a ShareRenderCamera: the picture's background),
// "Canvas" (a root canvas, kept inactive so that it never shows on screen; its rectangle sets
// the size drawn) with "Canvas/Image" (the picture area: the size of the shared picture) and
// the texts "Canvas/Image/txtGameName" and "Canvas/Image/txtDiff". The views module registers
// it; the sprite "share" is the built-in picture.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/base/component_singleton.h"
#include "app/core/enum_names.h"
#include "engine/core/routine.h"
#include "engine/core/templates.h"
#include "engine/render/color.h"
#include "engine/render/image.h"

enum class ShareType { levelpass = 1, askfriend = 2, setting = 3 };

inline constexpr EnumEntry<ShareType> kShareTypeEntries[] = {
    {ShareType::levelpass, "levelpass"}, {ShareType::askfriend, "askfriend"}, {ShareType::setting, "setting"}};
constexpr EnumInfo<ShareType> DescribeEnum(ShareType) { return {"ShareType", kShareTypeEntries, ShareType::levelpass}; }

// The camera of the level-picture template: what the picture is cleared to.
class ShareRenderCamera : public engine::Component {
 public:
  engine::Color backgroundColor = engine::Color::White();
};

// The platform's share facility.
class TarvexShareUtil {
 public:
  struct Call {
    std::string shareText;
    std::string imagePath;
    std::string url;
    std::string subject;
  };
  // Hands the share on. The phone's share sheet would open here; this machine has none, so
  // the call is logged and kept in `Calls()`. Nothing comes back to the caller.
  static void ShareNative(const std::string& shareText, const std::string& imagePath, const std::string& url,
                          const std::string& subject);
  static const std::vector<Call>& Calls();
  static void ClearCalls();
};

class ShareManager : public BaseComponentSingleton<ShareManager> {
 public:
  static inline std::string shareLevelPrefabPath = "View/FacebookShareView";
  static constexpr std::string_view SHARE_IMG_PATH = "share.png";
  static constexpr std::string_view kLevelPictureFile = "levelsettlement_share.png";
  static constexpr std::string_view kScreenshotFile = "level_share.jpg";
  // The sorting layer the level picture's canvas draws on, apart from every view.
  static constexpr std::string_view kShareSortingLayer = "Share";

  // The localized sentence, a line break and the share link.
  static std::string GetShareText(ShareType type);
  // The share link; empty in this game.
  static std::string composeShareUrl(ShareType from);

  void ShareLevelSettleMent(bool levelUp);
  void ShareImage(const std::string& shareText, ShareType type);
  void ShareResourceImage(const std::string& shareText, ShareType type);

  // The path of the built-in picture's file, written from the sprite "share" when missing;
  // nothing when it cannot be written.
  std::optional<std::string> GetResourceImagePath();

  bool LoadShareTemplate();
  bool isInitialized() const { return static_cast<bool>(shareLevelGameObject); }

  // Draws the template copy's canvas alone at the canvas's size and cuts out the picture
  // area, centred (tests, tools).
  static engine::Image RenderSharePicture(engine::Object& copy);

 private:
  engine::Routine RenderRoutine(engine::Handle<engine::Object> copy, std::string fileName, std::string text);
  engine::Routine ScreenRoutine(std::string shareText, ShareType type);
  // Writes the bytes to the data folder; the full path, or nothing (logged).
  static std::optional<std::string> WritePicture(std::string_view fileName, const std::vector<std::uint8_t>& bytes);

  engine::Template shareLevelGameObject;
};
