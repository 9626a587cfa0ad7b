// FillUserGuideView: the fill game's tutorial dialog, one page for cross cells (page 0) and one
// for hole cells (page 1). The controller asks for it after every board it builds; it opens
// only when the board holds a kind of special cell whose page has not been shown, and a page is
// marked seen in the stored preferences the moment it is shown (the hole page's key is spelt
// "KEY_GUIDE_SHOWN_FILL_HOE", as stored by earlier versions).
#pragma once

#include <string_view>

#include "app/views/base_context.h"
#include "app/views/base_view.h"
#include "app/views/ui_type.h"
#include "engine/render/color.h"

class PageView;

class FillUserGuideViewContext : public BaseContext {
 public:
  FillUserGuideViewContext(bool cross, bool hole) : BaseContext(UIType::FillUserGuideView), fillCross(cross), fillHole(hole) {}
  bool fillCross = false;
  bool fillHole = false;
};

class FillUserGuideView : public BaseView {
 public:
  static constexpr std::string_view KEY_GUIDE_SHOWN_FILL_CROSS = "KEY_GUIDE_SHOWN_FILL_CROSS";
  static constexpr std::string_view KEY_GUIDE_SHOWN_FILL_HOLE = "KEY_GUIDE_SHOWN_FILL_HOE";
  static constexpr std::string_view COLOR_SELECTED = "#C848F6FF";
  static constexpr std::string_view COLOR_UNSELECTED = "#7A95B2FF";

  // Opens the dialog when a page applies.
  static void showGuide(bool fillCross, bool fillHole);
  // 0 (cross page), 1 (hole page) or -1 (nothing left to show).
  static int GetFirstUnshownPage(bool fillCross, bool fillHole);
  // "#RRGGBBAA"; a text that cannot be read gives all components 0.
  static engine::Color parseColorStr(std::string_view hexColor);
  // The dialog's template, registered under its view type's path.
  static void RegisterTemplate();

  void OnEnter(BaseContext* context) override;
  void onCloseClicked();
  void OnPageChanged(int pageIndex);
  int ShownPage() const { return shownPage; }

 private:
  PageView* Pages() const;
  void ShowFirstPage();
  void SelectPage(int pageIndex);
  bool fillCross = false;
  bool fillHole = false;
  int shownPage = -1;
};
