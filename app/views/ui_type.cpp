/*
 * Builds the canvas and cut-out presets first and then the static table of view types, which copy
 * what they need from them. Definitions in one source file are initialized from top to bottom, so
 * the presets have to stay above the table. The view manager uses an entry's path to load the
 * template, its name for the live object and its address as the map key.
 */
#include "app/views/ui_type.h"

#include <fmt/format.h>

#include "app/base/game_const.h"

using engine::ScreenMatchMode;

// The three presets share Expand and 0 and differ only in camera type, which the view manager
// turns into the render mode.
const CanvasConfig CanvasConfig::DIALOG_CANVANS_CONFIG(CanvasCameraType::Dialog,
                                                       ScreenMatchMode::Expand, 0);
const CanvasConfig CanvasConfig::NORMAL_CANVANS_CONFIG(CanvasCameraType::Normal,
                                                       ScreenMatchMode::Expand, 0);
const CanvasConfig CanvasConfig::OVERLAY_CANVANS_CONFIG(CanvasCameraType::Overlay,
                                                        ScreenMatchMode::Expand, 0);

// The colours are functions, not static constants, because the CutoutConfig constructor needs them
// while static objects are still being built.
engine::Color CutoutConfig::normalColor() { return GameConst::Hex("F6F6F6FF"); }
engine::Color CutoutConfig::grayClolor() { return GameConst::Hex("474B4FFF"); }

// The constructor sets the normal colour and SetColor replaces it. SetColor returns a reference to
// the temporary, which is copied into the constant before the temporary ends.
const CutoutConfig CutoutConfig::BLACK_CUTOUTCONFIG =
    CutoutConfig("").SetColor(CutoutConfig::grayClolor());

// Prints each channel with three decimals, so 0.5 appears as 0.500.
std::string CutoutConfig::ToString() const {
  return fmt::format("imgCutout:{},colorForCutout:RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", imgCutout,
                     colorForCutout.r, colorForCutout.g, colorForCutout.b, colorForCutout.a);
}

namespace {

// "View/Dialogs/PauseView" gives "PauseView". A path without a slash is returned whole, and one
// ending in a slash gives an empty name.
std::string LastSegment(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

::CanvasConfig DefaultCanvasConfig() {
  // Differs from NORMAL_CANVANS_CONFIG in the match mode, so the two are not interchangeable.
  // Being a function, it does not depend on initialization order.
  return ::CanvasConfig(CanvasCameraType::Normal, ScreenMatchMode::MatchWidthOrHeight, 0);
}

}  // namespace

// The shorter constructors fill in one missing part each and pass on to the three-argument one,
// which does all the storing.
UIType::UIType(std::string path) : UIType(std::move(path), DefaultCanvasConfig()) {}

// The leading `::` is needed because inside UIType the plain names CanvasConfig and CutoutConfig
// mean its accessors.
UIType::UIType(std::string path, const ::CanvasConfig& canvansConfig)
    : UIType(std::move(path), canvansConfig, ::CutoutConfig()) {}

// The name is taken from path_, since `path` has already been moved from. This relies on path_
// being declared before name_, because members are initialized in declaration order. Both configs
// are copied, so a later change to the arguments does not reach the type.
UIType::UIType(std::string path, const ::CanvasConfig& canvansConfig,
               const ::CutoutConfig& cutoutConfig)
    : path_(std::move(path)), name_(LastSegment(path_)), canvansConfig_(canvansConfig),
      cutoutConfig_(cutoutConfig) {}

std::string UIType::ToString() const { return fmt::format("path : {} name : {}", path_, name_); }

namespace {
// Returns a reference to the preset, which must already be built when the table below calls this.
const ::CanvasConfig& Dialog() { return ::CanvasConfig::DIALOG_CANVANS_CONFIG; }
const ::CutoutConfig& Black() { return ::CutoutConfig::BLACK_CUTOUTCONFIG; }
::CanvasConfig Default() { return DefaultCanvasConfig(); }
}  // namespace

// The table of views. Defined in this one file after the presets above, so the presets are
// built before any view type copies them.
const UIType UIType::LauncherView("View/LauncherView");
const UIType UIType::HomeView("View/HomeView");
// No constructor takes a cut-out config alone, so the default canvas config is passed explicitly.
const UIType UIType::LevelSelectView("View/LevelSelectView", Default(), Black());
const UIType UIType::SectionSelectView("View/SectionSelectView", Default(), Black());
const UIType UIType::LoadingView("View/LoadingView");
const UIType UIType::SettingView("View/SettingView", Default(), Black());
// The canvas setup follows the arguments and not the folder: this view lies under Dialogs but has
// the default setup, while LevelSettleMentView lies outside and has the dialog one.
const UIType UIType::TestInfoView("View/Dialogs/TestInfoView", Default(), Black());
const UIType UIType::MissionView("View/MissionView");
const UIType UIType::HonorView("View/HonorView");
const UIType UIType::MissionPropAnimView("View/MissionPropAnimView", Dialog());
// Uses Expand, where the path-only entries use MatchWidthOrHeight; both draw through the UI
// camera.
const UIType UIType::GameView("View/GameView", ::CanvasConfig::NORMAL_CANVANS_CONFIG);
// The path string is the key for loading the template, so its spelling can only change together
// with the template's own path.
const UIType UIType::LevelSettleMentView("View/LevelSettleMentView", Dialog());
const UIType UIType::PlayerLevelView("View/Dialogs/PlayerLevelView", Dialog());
const UIType UIType::UserSuggestionView("View/Dialogs/UserSuggestionView", Dialog());
const UIType UIType::FreeHintView("View/Dialogs/FreeHintView", Dialog());
const UIType UIType::CompensationCoinView("View/Dialogs/CompensationCoinView", Dialog());
const UIType UIType::CompensationNoAdsView("View/Dialogs/CompensationNoAdsView", Dialog());
const UIType UIType::OnestrokeUserGuideView("View/Dialogs/OnestrokeUserGuideView", Dialog());
const UIType UIType::FillUserGuideView("View/Dialogs/FillUserGuideView", Dialog());
const UIType UIType::FaceboolFollowView("View/Dialogs/FaceboolFollowView", Dialog());
const UIType UIType::PauseView("View/Dialogs/PauseView", Dialog());
const UIType UIType::HavingFunView("View/Dialogs/HavingFunView", Dialog());
const UIType UIType::RateusView("View/Dialogs/RateusView", Dialog());
const UIType UIType::NewPlayerRewardsView("View/Dialogs/NewPlayerRewardsView", Dialog());
const UIType UIType::UnLockGameView("View/Dialogs/UnLockGameView", Dialog());
const UIType UIType::UnLockSectionView("View/Dialogs/UnLockSectionView", Dialog());
const UIType UIType::UnLockNewGameView("View/Dialogs/UnLockNewGameView", Dialog());
const UIType UIType::SlotView("View/Dialogs/SlotView", Dialog());
const UIType UIType::VideoLoadingView("View/Dialogs/VideoLoadingView", Dialog());
const UIType UIType::NewFeaturesView("View/Dialogs/NewFeaturesView", Dialog());
const UIType UIType::LanguageSettingView("View/LanguageSettingView",
                                         ::CanvasConfig::NORMAL_CANVANS_CONFIG);
// The only entry with the overlay setup, which draws without the UI camera.
const UIType UIType::SceneLoadingView("View/SceneLoadingView",
                                      ::CanvasConfig::OVERLAY_CANVANS_CONFIG);
// The live object is called "Solving", not "SolvingView", because the name comes from the path.
// SudokuTipView and HuelaneGuideView differ from their object names in the same way, so look
// objects up by Name().
const UIType UIType::SolvingView("View/Other/Solving");
const UIType UIType::FlowUnfillTipView("View/Dialogs/FlowUnfillTipView", Dialog());
const UIType UIType::SudokuTipView("View/Dialogs/SudokuTip", Dialog());
const UIType UIType::HuelaneGuideView("View/Dialogs/HuelaneGuide", Dialog());
const UIType UIType::VideoADPromoView("View/Dialogs/VideoADPromoView", Dialog());
// Only the last segment counts for the name, so the extra folder leaves it as "LuckyWheelView".
const UIType UIType::LuckyWheelView("View/LuckyWheel/LuckyWheelView", Dialog());
