// View identifiers: every screen and dialog has one static UIType naming its template, the
// name of its live object, how its canvas is set up and what the screen-cutout strip shows
// while it is on top. View types are compared by identity (their address), never by value.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/color.h"
#include "engine/ui/rect_math.h"

enum class CanvasCameraType {
  Normal = 0,   // a full-screen view
  Dialog = 1,   // a dialog over other views
  Overlay = 2,  // drawn over everything, without the UI camera
};

class CanvasConfig {
 public:
  CanvasConfig(CanvasCameraType camera, engine::ScreenMatchMode matchMode, float match)
      : cameraType(camera), screenMatchMode(matchMode), matchWidthOrHeight(match) {}

  CanvasCameraType cameraType;
  engine::ScreenMatchMode screenMatchMode;
  float matchWidthOrHeight;

  static const CanvasConfig DIALOG_CANVANS_CONFIG;
  static const CanvasConfig NORMAL_CANVANS_CONFIG;
  static const CanvasConfig OVERLAY_CANVANS_CONFIG;
};

class CutoutConfig {
 public:
  explicit CutoutConfig(std::string image = {})
      : imgCutout(std::move(image)), colorForCutout(normalColor()) {}

  // Sets the colour and returns this config, for chaining after the constructor.
  CutoutConfig& SetColor(engine::Color color) {
    colorForCutout = color;
    return *this;
  }
  // "imgCutout:{0},colorForCutout:{1}"
  std::string ToString() const;

  std::string imgCutout;
  engine::Color colorForCutout;

  static engine::Color normalColor();  // F6F6F6FF
  static engine::Color grayClolor();   // 474B4FFF
  static const CutoutConfig BLACK_CUTOUTCONFIG;
};

class UIType {
 public:
  // Without a canvas config a type gets its own (Normal, match width or height, 0); without a
  // cut-out config its own (no image, the normal colour).
  explicit UIType(std::string path);
  UIType(std::string path, const ::CanvasConfig& canvansConfig);
  UIType(std::string path, const ::CanvasConfig& canvansConfig, const ::CutoutConfig& cutoutConfig);
  UIType(const UIType&) = delete;
  UIType& operator=(const UIType&) = delete;

  const std::string& Path() const { return path_; }
  // The part of the path after its last "/": the name of the live object.
  const std::string& Name() const { return name_; }
  const ::CanvasConfig& CanvasConfig() const { return canvansConfig_; }
  const ::CutoutConfig& CutoutConfig() const { return cutoutConfig_; }
  // "path : {0} name : {1}"
  std::string ToString() const;

  static const UIType LauncherView;
  static const UIType HomeView;
  static const UIType LevelSelectView;
  static const UIType SectionSelectView;
  static const UIType LoadingView;
  static const UIType SettingView;
  static const UIType TestInfoView;
  static const UIType MissionView;
  static const UIType HonorView;
  static const UIType MissionPropAnimView;
  static const UIType GameView;
  static const UIType LevelSettleMentView;
  static const UIType PlayerLevelView;
  static const UIType UserSuggestionView;
  static const UIType FreeHintView;
  static const UIType CompensationCoinView;
  static const UIType CompensationNoAdsView;
  static const UIType OnestrokeUserGuideView;
  static const UIType FillUserGuideView;
  static const UIType FaceboolFollowView;
  static const UIType PauseView;
  static const UIType HavingFunView;
  static const UIType RateusView;
  static const UIType NewPlayerRewardsView;
  static const UIType UnLockGameView;
  static const UIType UnLockSectionView;
  static const UIType UnLockNewGameView;
  static const UIType SlotView;
  static const UIType VideoLoadingView;
  static const UIType NewFeaturesView;
  static const UIType LanguageSettingView;
  static const UIType SceneLoadingView;
  static const UIType SolvingView;
  static const UIType FlowUnfillTipView;
  static const UIType SudokuTipView;
  static const UIType HuelaneGuideView;
  static const UIType VideoADPromoView;
  static const UIType LuckyWheelView;

 private:
  std::string path_;
  std::string name_;
  ::CanvasConfig canvansConfig_;
  ::CutoutConfig cutoutConfig_;
};
