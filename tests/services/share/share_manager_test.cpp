// Sharing: the level picture drawn offscreen from its template, the screenshot and the
// built-in picture, the files they leave in the data folder and the share calls.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/locale/languages_manager.h"
#include "data/content/level_manager.h"
#include "engine/base/log.h"
#include "engine/base/scoped_default.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/render/sprites.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "services/share/share_manager.h"
#include "tests/services/sdk/sdk_fixture.h"

namespace {

using engine::Color;
using engine::TemplateBuilder;

const Color kArea{1, 0, 0, 1};
// Both colours have only full or zero channels, which eight-bit pixels store exactly, so pixels
// can be compared for equality.
const Color kStripe{0, 0, 1, 1};

// A picture template: a 1080 x 1920 canvas whose picture area is `w` x `h`, red, with a blue
// stripe along its top edge.
void RegisterTemplate(float w, float h) {
  // Registered under the path ShareManager itself uses. The sizes are captured by value because
  // the builders may run after this function has returned.
  engine::Templates::Register(ShareManager::shareLevelPrefabPath, [w, h](TemplateBuilder& b) {
    b.Child("Camera", [](TemplateBuilder& c) {
      // Green appears nowhere else in the template, so a pixel left uncovered cannot be taken for
      // the area or the stripe.
      c.With<ShareRenderCamera>([](ShareRenderCamera& cam) { cam.backgroundColor = Color{0, 1, 0, 1}; });
    });
    b.Child("Canvas", [w, h](TemplateBuilder& c) {
      // The canvas is registered inactive, so red in the finished picture also means that sharing
      // switched it on.
      c.Layer("UI").Size({1080, 1920}).With<engine::Canvas>().With<engine::CanvasScaler>().Active(false);
      c.Child("Image", [w, h](TemplateBuilder& i) {
        i.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Size({w, h}).With<engine::UIImage>([](engine::UIImage& img) { img.color = kArea; });
        i.Child("Stripe", [](TemplateBuilder& s) {
          // Anchors along the parent's top edge with a width of 0 stretch the stripe over the
          // whole area, whatever its size. The pivot at its own top edge makes its 40 units hang
          // down from there.
          s.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 40}).With<engine::UIImage>(
              [](engine::UIImage& img) { img.color = kStripe; });
        });
        i.Child("txtGameName", [](TemplateBuilder& t) { t.Size({400, 80}).With<engine::UIText>(); });
        i.Child("txtDiff", [](TemplateBuilder& t) { t.Size({400, 80}).With<engine::UIText>(); });
      });
    });
  });
}

class ShareTest : public SdkFixture {
 protected:
  // The defaults are replaced in the constructor, before SetUp starts the engine, so code run
  // during the start already finds them.
  ShareTest()
      : prefs_(engine::Preferences::OpenInMemory()),
        usePrefs_(*prefs_),
        resources_(COGMERE_ASSET_DIR),
        useResources_(resources_) {}

  void SetUp() override {
    SdkFixture::SetUp();
    // Needs the runtime that the base SetUp has just made.
    StartBridge();
    // The language is fixed because the share texts are compared word for word.
    LanguagesManager::Instance()->ChangeLanguage(EnLanguage::en);
    ui_ = std::make_unique<engine::UiSystem>(runtime(), engine::Vector2{1080, 1920});
    // TarvexShareUtil keeps its calls in static state that carries over between tests. Clearing
    // comes last, so that calls made during the start are not counted either.
    TarvexShareUtil::ClearCalls();
    sdk().ClearCalls();
  }
  void TearDown() override {
    // The UI system was built on the runtime, so it goes before the base class destroys that.
    ui_.reset();
    SdkFixture::TearDown();
  }

  ShareManager& Share() { return *ShareManager::Instance(); }

  // Returns the parameter text of each trackEvent call named share, in call order, and passes over
  // other native calls. A share event without a second text argument makes at() or std::get throw.
  std::vector<std::string> ShareEvents() {
    std::vector<std::string> events;
    for (const auto& call : sdk().Calls()) {
      if (call.method == "trackEvent" && std::get<std::string>(call.args.at(0)) == "share") {
        events.push_back(std::get<std::string>(call.args.at(1)));
      }
    }
    return events;
  }

  std::filesystem::path File(std::string_view name) { return folderPath() / std::string(name); }

  // Each object is declared before the scoped default that refers to it. Members are destroyed in
  // reverse, so a default is withdrawn while its object still exists.
  std::unique_ptr<engine::Preferences> prefs_;
  engine::ScopedDefault<engine::Preferences> usePrefs_;
  engine::Resources resources_;
  engine::ScopedDefault<engine::Resources> useResources_;
  std::unique_ptr<engine::UiSystem> ui_;
};

TEST_F(ShareTest, TheLevelPictureIsThePictureAreaCutFromTheCentreOfTheCanvas) {
  // Centring 1000 x 1001 on the canvas gives (1080 - 1000) / 2 = 40 across and (1920 - 1001) / 2 =
  // 459.5 up, which the cut takes as 459.
  RegisterTemplate(1000, 1001);
  LevelManager::gameName = "Plumber";
  LevelManager::currentLevel = 6;
  Share().ShareLevelSettleMent(false);
  EXPECT_EQ(ShareEvents(), std::vector<std::string>{R"({"from":"levelpass","state":"normal_levelpass"})"});
  EXPECT_TRUE(TarvexShareUtil::Calls().empty());  // drawn a frame later
  runtime().Step();
  runtime().Step();

  ASSERT_EQ(TarvexShareUtil::Calls().size(), 1u);
  const auto& call = TarvexShareUtil::Calls()[0];
  EXPECT_EQ(call.imagePath, File("levelsettlement_share.png").string());
  EXPECT_EQ(call.shareText, "I have solved a tricky puzzle. Can you solve it too?\n");
  EXPECT_EQ(call.url, "");
  EXPECT_EQ(call.subject, "");
  auto picture = engine::LoadImage(call.imagePath);
  ASSERT_TRUE(picture) << "the file is not a picture";
  EXPECT_EQ(picture->width, 1000);
  EXPECT_EQ(picture->height, 1001);
  // The cut starts at (40, 459) from the lower left: the area's own pixels with the stripe on
  // top. The area lies half a pixel off the grid (1920 - 1001 is odd), so the cut's lowest
  // row is the canvas background.
  EXPECT_EQ(picture->At(500, 500), kArea);
  // At() counts rows from the top: row 20 lies within the 40 rows of stripe, and row 999 below is
  // the last one before the background row 1000.
  EXPECT_EQ(picture->At(500, 20), kStripe);
  EXPECT_EQ(picture->At(0, 0), kStripe);
  EXPECT_EQ(picture->At(0, 999), kArea);
  // The last column is still red: the width leaves an even remainder, so the sides lie on the
  // pixel grid, unlike the lower edge.
  EXPECT_EQ(picture->At(999, 500), kArea);
  // The copy is gone and the screen's UI size is back.
  EXPECT_EQ(engine::Object::Find("FacebookShareView"), nullptr);
  EXPECT_EQ(ui_->screenSize().x, 1080);
}

TEST_F(ShareTest, SharingAgainRewritesTheLevelPictureAndALevelUpSaysSo) {
  RegisterTemplate(600, 600);
  Share().ShareLevelSettleMent(false);
  runtime().Step();
  runtime().Step();
  // Ten bytes are too few for a picture, so the load below succeeds only if the second share wrote
  // the file again.
  std::filesystem::resize_file(File("levelsettlement_share.png"), 10);
  RegisterTemplate(500, 300);
  Share().ShareLevelSettleMent(true);
  runtime().Step();
  runtime().Step();
  ASSERT_EQ(TarvexShareUtil::Calls().size(), 2u);
  auto picture = engine::LoadImage(File("levelsettlement_share.png").string());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 600);  // the template is loaded once and kept
  EXPECT_EQ(ShareEvents().back(), R"({"from":"levelpass","state":"lvup_levelpass"})");
}

TEST_F(ShareTest, WithoutATemplateNothingIsDrawnButTheEventIsSent) {
  engine::LogCapture log;
  Share().ShareLevelSettleMent(false);
  runtime().Step();
  EXPECT_TRUE(TarvexShareUtil::Calls().empty());
  // The event goes out before the picture is attempted, so it counts the wish to share and not a
  // finished share.
  EXPECT_EQ(ShareEvents().size(), 1u);
  EXPECT_TRUE(log.Contains("cannot be made"));
}

TEST_F(ShareTest, TheScreenshotIsAJpegOfTheWholeScreen) {
  engine::Object* canvas = engine::Object::CreateUI("Screen");
  canvas->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::ScreenSpaceOverlay;
  engine::Object* panel = engine::Object::CreateUI("Panel", canvas);
  panel->rectTransform()->SetData(engine::RectData{});
  panel->AddComponent<engine::UIImage>()->color = Color{1, 1, 0, 1};
  runtime().Step();
  Share().ShareImage("help me", ShareType::askfriend);
  // This kind of share sends only from, while the level picture adds a state.
  EXPECT_EQ(ShareEvents(), std::vector<std::string>{R"({"from":"askfriend"})"});
  runtime().Step();
  ASSERT_EQ(TarvexShareUtil::Calls().size(), 1u);
  EXPECT_EQ(TarvexShareUtil::Calls()[0].imagePath, File("level_share.jpg").string());
  EXPECT_EQ(TarvexShareUtil::Calls()[0].shareText, "help me");
  // LoadImage reads the PNG pictures of the other tests as well, so it would not reveal the
  // format. The raw bytes do: a JPEG file begins with FF D8 FF.
  std::ifstream file(File("level_share.jpg"), std::ios::binary);
  // Unsigned, because a signed char holding the byte FF would compare as -1 and not as 0xFF.
  unsigned char magic[3] = {};
  file.read(reinterpret_cast<char*>(magic), 3);
  EXPECT_EQ(magic[0], 0xFF);
  EXPECT_EQ(magic[1], 0xD8);
  EXPECT_EQ(magic[2], 0xFF);
  auto picture = engine::LoadImage(File("level_share.jpg").string());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 1080);
  EXPECT_EQ(picture->height, 1920);
}

TEST_F(ShareTest, TheBuiltInPictureIsWrittenOnceAndReused) {
  // The sprite paints nothing; its size of 200 x 100 is enough to recognise the picture in the
  // file.
  engine::SpriteRegistry::Instance().Register("share", engine::SpriteInfo{.width = 200, .height = 100, .border = {},
                                                                          .paint = [](engine::PictureCanvas&) {}});
  Share().ShareResourceImage("join me", ShareType::setting);
  // No frame is stepped: this way of sharing has written its file and made its call by the time it
  // returns.
  ASSERT_EQ(TarvexShareUtil::Calls().size(), 1u);
  const std::string path = File("share.png").string();
  EXPECT_EQ(TarvexShareUtil::Calls()[0].imagePath, path);
  auto picture = engine::LoadImage(path);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 200);
  // Replaces the picture with four bytes that are no picture. A size of 4 after the second share
  // shows that the file's presence decides, not its content.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << "kept";
  Share().ShareResourceImage("join me", ShareType::setting);
  EXPECT_EQ(std::filesystem::file_size(path), 4u);  // not written again
  EXPECT_EQ(TarvexShareUtil::Calls().size(), 2u);
  EXPECT_EQ(ShareEvents(), (std::vector<std::string>{R"({"from":"setting"})", R"({"from":"setting"})"}));
}

TEST_F(ShareTest, APictureThatCannotBeWrittenSharesNothing) {
  // A folder stands where the file would go: the write fails.
  std::filesystem::create_directories(File("levelsettlement_share.png") / "x");
  // The folder made above has x inside it, so it cannot be removed or replaced the way an empty
  // folder could.
  RegisterTemplate(100, 100);
  engine::LogCapture log;
  Share().ShareLevelSettleMent(false);
  runtime().Step();
  runtime().Step();
  // A share call carries the path of a finished file, so none is made once the write has failed.
  EXPECT_TRUE(TarvexShareUtil::Calls().empty());
  EXPECT_TRUE(log.Contains("cannot write \"levelsettlement_share.png\""));
  EXPECT_EQ(ShareEvents().size(), 1u);
}

TEST_F(ShareTest, TheShareTextIsTheSentenceALineBreakAndTheEmptyLink) {
  EXPECT_EQ(ShareManager::GetShareText(ShareType::askfriend), "Only 10% of people can solve this puzzle. Can you help me?\n");
  // This is the same sentence that accompanies the level picture, while askfriend has one of its
  // own.
  EXPECT_EQ(ShareManager::GetShareText(ShareType::setting), "I have solved a tricky puzzle. Can you solve it too?\n");
}

}  // namespace
