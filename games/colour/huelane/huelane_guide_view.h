// HuelaneGuide: the dialog that explains the rules of the level kind being played, one picture
// and two texts per kind, opened by the controller the first time a kind is met on the device
// (HuelaneController::ShowRulesOnce). It shows the kind of the live controller's level.
#pragma once

#include <array>
#include <string>

#include "app/views/base_context.h"
#include "app/views/base_view.h"
#include "app/views/ui_type.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine

namespace Huelane {

class HuelaneGuideViewContext : public BaseContext {
 public:
  HuelaneGuideViewContext() : BaseContext(UIType::HuelaneGuideView) {}
};

class HuelaneGuide : public BaseView {
 public:
  // Per level kind, by its number: the picture and the keys of the two texts.
  std::array<std::string, 5> spiteList{"huelane_rule0", "huelane_rule1", "huelane_rule2", "huelane_rule3",
                                       "huelane_rule4"};
  std::array<std::string, 5> textDescs1{"str_huelane_rule0_name", "str_huelane_rule1_name", "str_huelane_rule2_name",
                                        "str_huelane_rule3_name", "str_huelane_rule4_name"};
  std::array<std::string, 5> textDescs2{"str_huelane_rule0_desc", "str_huelane_rule1_desc", "str_huelane_rule2_desc",
                                        "str_huelane_rule3_desc", "str_huelane_rule4_desc"};
  engine::UIImage* descImage = nullptr;
  engine::UIText* descText1 = nullptr;
  engine::UIText* descText2 = nullptr;  // in the template; not written

  void OnEnter(BaseContext* context) override;
  void OnExit(BaseContext* context) override;
  void OnClose() { UIPopSelf(UIType::HuelaneGuideView); }

  // The dialog's template under its view type's path, and the five pictures.
  static void RegisterTemplate();
  static void RegisterPictures();
};

}  // namespace Huelane
