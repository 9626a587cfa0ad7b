#include "games/pipe/plumber/plumber_scene.h"

#include <cmath>

#include "app/locale/localize_util.h"
#include "app/widgets/color_util.h"
#include "engine/core/game_time.h"
#include "engine/core/object_pool.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "frontend/shell/game_stage.h"
#include "games/pipe/plumber/level_generator.h"
#include "games/pipe/plumber/main_ui.h"
#include "games/pipe/plumber/pipe_views.h"

namespace Plumber {

namespace {

using engine::Color;
using engine::PictureCanvas;
using engine::TemplateBuilder;

// The pictures are white where water shows and dark at the walls: a tile's colour tints both,
// so a dry pipe stays visible on the light cells.
const Color kWall{0.22f, 0.24f, 0.28f, 1};
// The board under the cells and the grid's lines between them.
const Color kGridColor = Color::FromBytes(196, 188, 174);
const Color kWater = Color::White();
constexpr float kBand = 0.34f;  // the water's width, of the cell
constexpr float kRim = 0.07f;   // each wall's width

void Band(PictureCanvas& c, float x0, float y0, float x1, float y1, float width, Color color) {
  c.FillRect({std::min(x0, x1) - (x0 == x1 ? width / 2 : 0), std::min(y0, y1) - (y0 == y1 ? width / 2 : 0),
              x0 == x1 ? width : std::fabs(x1 - x0), y0 == y1 ? width : std::fabs(y1 - y0)},
             color);
}

// A straight run from the centre to one side (0 east, 1 west, 2 south, 3 north), y down.
void Arm(PictureCanvas& c, int side, float width, Color color) {
  const float u = c.Unit(), h = u / 2;
  switch (side) {
    case 0: Band(c, h - width / 2, h, u, h, width, color); break;
    case 1: Band(c, 0, h, h + width / 2, h, width, color); break;
    case 2: Band(c, h, h - width / 2, h, u, width, color); break;
    default: Band(c, h, 0, h, h + width / 2, width, color); break;
  }
}

void Arms(PictureCanvas& c, std::initializer_list<int> sides) {
  const float u = c.Unit();
  for (int side : sides) Arm(c, side, u * (kBand + 2 * kRim), kWall);
  for (int side : sides) Arm(c, side, u * kBand, kWater);
}

// The guide's ring grows and shrinks while the hand waits for its tap.
class GuidePulse : public engine::Component {
 public:
  void OnUpdate() override {
    phase_ += engine::Time::frameDelta();
    const float s = 0.85f + 0.15f * std::sin(phase_ * 6.0f);
    if (engine::Object* ring = object().FindChild("Ring")) ring->transform().SetLocalScale({s, s, 1});
    if (engine::Object* hand = object().FindChild("Hand")) {
      hand->transform().SetLocalPosition({0, -12.0f - 10.0f * std::sin(phase_ * 6.0f), 0});
    }
  }

 private:
  float phase_ = 0;
};


void RegisterPictures() {
  auto& sprites = engine::SpriteRegistry::Instance();
  auto add = [&](const char* name, std::function<void(PictureCanvas&)> paint) {
    engine::SpriteInfo info;
    info.width = info.height = 188;
    info.paint = std::move(paint);
    sprites.Register(name, std::move(info));
  };
  // At angle 0: the straight opens east and west, the elbow east and south, the tee south,
  // east and west, the end pipes west.
  add("PlumberStraight", [](PictureCanvas& c) { Arms(c, {0, 1}); });
  add("PlumberTee", [](PictureCanvas& c) { Arms(c, {0, 1, 2}); });
  add("PlumberElbow", [](PictureCanvas& c) {
    const float u = c.Unit();
    const engine::Point2 corner{u, u};
    c.Arc(corner, u * (0.5f + kBand / 2 + kRim), u * (kBand + 2 * kRim), 180, 90, kWall);
    c.Arc(corner, u * (0.5f + kBand / 2), u * kBand, 180, 90, kWater);
  });
  add("PlumberSource", [](PictureCanvas& c) {
    const float u = c.Unit();
    Arms(c, {1});
    c.FillCircle(c.Center(), u * 0.34f, kWall);
    c.FillCircle(c.Center(), u * 0.27f, kWater);
    c.FillCircle(c.Center(), u * 0.09f, kWall);
  });
  add("PlumberDestination", [](PictureCanvas& c) {
    const float u = c.Unit();
    Arms(c, {1});
    const float outer = u * 0.33f, inner = u * 0.25f;
    c.FillRoundedRect({u / 2 - outer, u / 2 - outer, 2 * outer, 2 * outer}, u * 0.08f, kWall);
    c.FillRoundedRect({u / 2 - inner, u / 2 - inner, 2 * inner, 2 * inner}, u * 0.05f, kWater);
    c.Ring(c.Center(), u * 0.13f, u * 0.05f, kWall);
  });
  // A cell's share of the grid: a line along its edge, drawn before the pipe in it.
  add("GridCellFrame", [](PictureCanvas& c) {
    const float w = static_cast<float>(c.Width()) * LevelGenerator::kGridLine / LevelGenerator::kTemplateCell;
    const float u = c.Unit();
    c.FillRect({0, 0, u, w}, Color::White());
    c.FillRect({0, u - w, u, w}, Color::White());
    c.FillRect({0, 0, w, u}, Color::White());
    c.FillRect({u - w, 0, w, u}, Color::White());
  });
  add("PlumberHand", [](PictureCanvas& c) {
    const float u = c.Unit();
    // A white rim under the dark hand keeps it readable on pipes of any colour.
    for (float dx : {-0.03f, 0.03f}) {
      for (float dy : {-0.03f, 0.03f}) c.Glyph("\u261D", {u * dx, u * dy, u, u}, Color::White());
    }
    c.Glyph("\u261D", c.Bounds(), Color::FromBytes(50, 50, 60));
  });
}

const char* PictureOf(int number) {
  switch (number) {
    case 1: return "PlumberSource";
    case 2: return "PlumberDestination";
    case 3: return "PlumberStraight";
    case 4: return "PlumberElbow";
    default: return "PlumberTee";
  }
}

void RegisterTemplates() {
  for (int number = 1; number <= 5; ++number) {
    engine::Templates::Register(PipeTemplatePath(number), [number](TemplateBuilder& b) {
      b.Layer("UI").Size({LevelGenerator::kTemplateCell, LevelGenerator::kTemplateCell});
      b.Child("pipe", [number](TemplateBuilder& p) {
        p.Stretch();
        p.Child("img", [number](TemplateBuilder& i) {
          i.Stretch().With<engine::UIImage>([number](engine::UIImage& image) {
            image.sprite = PictureOf(number);
            image.raycastTarget = false;
          });
        });
      });
    });
  }
  engine::Templates::Register("Prefabs/Plumber/PipesEmpty", [](TemplateBuilder& b) {
    b.Layer("UI").Size({100, 100}).With<engine::UIImage>([](engine::UIImage& image) {
      image.sprite = "RoundedRect";
      image.type = engine::ImageType::Sliced;
      image.color = ColorUtil::HexToColor(PipeColor::COLOR_WHITE);
    });
    b.With<EmptyPipeComponent>([](EmptyPipeComponent&) {}).With<PipePoint>([](PipePoint&) {});
    b.With<PipeColorView>([](PipeColorView&) {});
    b.Child("SignsRoot", [](TemplateBuilder& s) { s.Stretch(); });
    // Before the pipe's root, so the pipe is drawn over it (the signs, in the middle, never
    // meet it).
    b.Child("Grid", [](TemplateBuilder& g) {
      g.Stretch().With<engine::UIImage>([](engine::UIImage& image) {
        image.sprite = "GridCellFrame";
        image.color = kGridColor;
        image.raycastTarget = false;
      });
    });
    b.Child("PipeRoot", [](TemplateBuilder& p) { p.Size({0, 0}); });
  });
  // The hand points at the cell's centre with its fingertip, over a ring that pulses.
  engine::Templates::Register("Prefabs/Plumber/GuideHand", [](TemplateBuilder& b) {
    b.Layer("UI").Size({0, 0}).With<GuidePulse>([](GuidePulse&) {});
    b.Child("Ring", [](TemplateBuilder& r) {
      r.Size({150, 150}).With<engine::UIImage>([](engine::UIImage& image) {
        image.sprite = "Ring";
        image.color = Color::FromBytes(255, 140, 40, 230);
        image.raycastTarget = false;
      });
    });
    b.Child("Hand", [](TemplateBuilder& h) {
      h.Size({190, 190}).Pivot({0.42f, 0.93f}).AnchoredPosition({0, -10});
      h.With<engine::UIImage>([](engine::UIImage& image) {
        image.sprite = "PlumberHand";
        image.raycastTarget = false;
      });
    });
  });
  engine::Templates::Register("Prefabs/Plumber/PipeSign", [](TemplateBuilder& b) {
    b.Layer("UI").Size({60, 60}).With<engine::UIImage>([](engine::UIImage& image) {
      image.sprite = "Circle";
      image.color = Color::FromBytes(120, 130, 150, 200);
      image.raycastTarget = false;
    });
  });
}

void Label(TemplateBuilder& b, const std::string& text, float size, Color color) {
  b.With<engine::UIText>([&](engine::UIText& label) {
    label.text = text;
    label.fontSize = size;
    label.color = color;
    label.alignment = engine::Alignment::MiddleCenter;
    label.raycastTarget = false;
  });
}

void BuildPlayScene() {
  BuildPipesPool();
  engine::Object* canvas = BuildPlumberCanvas();
  engine::Instantiate(engine::Template("Plumber/PlayBoard", [](TemplateBuilder& root) {
    root.Layer("UI").Stretch().Name("Play");
    root.Child("Board", [](TemplateBuilder& b) {
      // Between the shell's top bar and its buttons at the bottom, with the mixing tip above
      // and the tip line below.
      b.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).AnchoredPosition({0, 20}).Size({980, 980});
      b.With<engine::UIImage>([](engine::UIImage& image) {
        image.sprite = "RoundedRect";
        image.type = engine::ImageType::Sliced;
        image.color = kGridColor;
        image.raycastTarget = false;
      });
      b.With<engine::GridLayoutGroup>([](engine::GridLayoutGroup& grid) {
        grid.spacing = {LevelGenerator::kSpacing, LevelGenerator::kSpacing};
      });
      b.With<LevelGenerator>([](LevelGenerator&) {});
    });
    root.Child("MainUi", [](TemplateBuilder& ui) {
      ui.Stretch();
      ui.Child("txtTip", [](TemplateBuilder& t) {
        t.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).AnchoredPosition({0, -535}).Size({1000, 100});
        Label(t, "", 46, Color::FromBytes(90, 70, 60));
      });
      ui.Child("goMulColorTip", [](TemplateBuilder& t) {
        t.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).AnchoredPosition({0, 565}).Size({980, 110}).Active(false);
        Label(t, LocalizeUtil::GetString("str_plumber_mix_tip"), 34, Color::FromBytes(110, 110, 120));
      });
      ui.With<MainUi>([](MainUi&) {});
    });
    root.Child("Levelresult", [](TemplateBuilder& r) {
      r.Stretch().With<engine::UIImage>([](engine::UIImage& image) { image.color = Color{0, 0, 0, 0.4f}; });
      r.Child("BtnNext", [](TemplateBuilder& n) {
        n.Size({420, 140}).With<engine::UIImage>([](engine::UIImage& image) {
          image.sprite = "RoundedRect";
          image.type = engine::ImageType::Sliced;
          image.color = Color::FromBytes(90, 180, 110);
        });
        n.With<engine::Button>([](engine::Button&) {});
        n.Child("Text", [](TemplateBuilder& t) {
          t.Stretch();
          Label(t, LocalizeUtil::GetString("str_Continue"), 52, Color::White());
        });
      });
      r.With<Levelresult>([](Levelresult&) {});
    });
  }), canvas);
  // Fields that point into the tree are set once it is built.
  if (engine::Object* ui = canvas->FindChild("Play/MainUi")) {
    auto* panel = ui->GetComponent<MainUi>();
    panel->txtTip = ui->FindChild("txtTip")->GetComponent<engine::UIText>();
    panel->goMulColorTip = ui->FindChild("goMulColorTip");
  }
  if (engine::Object* next = canvas->FindChild("Play/Levelresult/BtnNext")) {
    next->GetComponent<engine::Button>()->onClick.Add([] {
      if (Levelresult* result = Levelresult::Instance()) result->OnBtnNextClicked();
    });
  }
}

}  // namespace

std::string PipeTemplatePath(int pipeNumber) { return "Prefabs/PointPipes/Pipes (" + std::to_string(pipeNumber) + ")"; }

engine::Object* MakePipeObject(int pipeNumber, engine::Object* parent) {
  return engine::Instantiate(PipeTemplatePath(pipeNumber), parent);
}

engine::Object* BuildPlumberCanvas(const std::string& name) {
  // The pipe scenes are all canvas: no world camera, the canvas drawn over the screen.
  GameStage::EnsureEventSystem();
  engine::Object* canvas = GameStage::MakeCanvas(name, nullptr);
  engine::Instantiate(engine::Template("Plumber/Background", [](TemplateBuilder& b) {
    b.Layer("UI").Stretch().Name("Background").With<engine::UIImage>([](engine::UIImage& image) {
      image.color = Color::FromBytes(243, 239, 230);
      image.raycastTarget = false;
    });
  }), canvas);
  return canvas;
}

void BuildPipesPool() {
  engine::ObjectPool* pool = engine::ObjectPool::Create(LevelGenerator::kPoolName);
  pool->AddTemplate(LevelGenerator::RES_PIPES_EMPTY_NAME, engine::Templates::Load("Prefabs/Plumber/PipesEmpty"));
  pool->AddTemplate("GuideHand", engine::Templates::Load("Prefabs/Plumber/GuideHand"));
  pool->AddTemplate(EmptyPipeComponent::SignName, engine::Templates::Load("Prefabs/Plumber/PipeSign"));
}

void RegisterPlumberContent() {
  static bool done = false;
  if (!done) {
    RegisterPictures();
    done = true;
  }
  // Templates and scenes belong to the runtime's registries, which tests renew: registering
  // again is cheap and replaces the same builders.
  RegisterTemplates();
}

void BuildPlumberScene() {
  RegisterPlumberContent();
  BuildPlayScene();
}

}  // namespace Plumber
