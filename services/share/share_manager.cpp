/*
 * Turns a share request into a picture file on disk plus one recorded ShareNative call. The level
 * picture and the screenshot are made in routines that first wait for a later point in the frame
 * cycle, while the built-in picture is handled at once. All three then go through the same steps:
 * get an image, encode it, store it through WritePicture, hand the full path on. A failing step
 * ends the chain, so ShareNative is not reached without a written file. The level picture borrows
 * the running UI system, changing its screen size for one draw and putting it back.
 */
#include "services/share/share_manager.h"

#include <fmt/format.h>

#include "app/base/debug_log.h"
#include "app/locale/localize_util.h"
#include "data/content/level_manager.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/io/data_folder.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprites.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world_system.h"
#include "services/analytics/analytics_manager.h"
#include "services/share/picture_files.h"

namespace {

// The one list behind ShareNative, Calls and ClearCalls. As a function-local static it is built on
// first use, so it does not depend on the order in which globals are initialized.
std::vector<TarvexShareUtil::Call>& ShareCalls() {
  static std::vector<TarvexShareUtil::Call> calls;
  return calls;
}

// The commands of `list` drawn with `key`, with their clips and group alpha.
engine::DrawList CommandsWithKey(const engine::DrawList& list, engine::SortKey key) {
  // Copies in the order Sorted() gives, so overlapping elements keep their stacking. Every push
  // has its pop within the same pass, which keeps one command's clip or alpha from leaking into
  // the next.
  engine::DrawList out;
  out.SetClearColor(list.ClearColor());
  for (const engine::DrawCommand* command : list.Sorted()) {
    if (command->key != key) continue;
    out.SetSortKey(command->key);
    // A negative clip index means the command is not clipped; it must not be used to index
    // Clips().
    const bool clipped = command->clip >= 0;
    if (clipped) out.PushClip(list.Clips()[static_cast<size_t>(command->clip)]);
    out.PushAlpha(command->alpha);
    std::visit([&out](const auto& payload) { out.Add(payload); }, command->payload);
    out.PopAlpha();
    if (clipped) out.PopClip();
  }
  return out;
}

// A missing object or one without a rect transform gives an empty rectangle, which
// RenderSharePicture then catches with its size checks.
engine::UiRect RectOf(engine::Object* object) {
  if (!object || !object->rectTransform()) return {};
  return object->rectTransform()->rect();
}

// A missing label is a warning and not a failure: the picture is still made, without that text.
void SetText(engine::Object& root, std::string_view path, const std::string& text) {
  engine::Object* o = root.FindChild(path);
  engine::UIText* label = o ? o->GetComponent<engine::UIText>() : nullptr;
  if (label) {
    label->text = text;
  } else {
    DebugLog::LogWarning(fmt::format("ShareManager: the share template has no text \"{}\"", path));
  }
}

}  // namespace

// ---- the share facility ----

void TarvexShareUtil::ShareNative(const std::string& shareText, const std::string& imagePath, const std::string& url,
                                  const std::string& subject) {
  DebugLog::Log(fmt::format("TarvexShareUtil.ShareNative: image \"{}\", url \"{}\", subject \"{}\"", imagePath, url, subject));
  ShareCalls().push_back({shareText, imagePath, url, subject});
}

// Returns the live list and not a snapshot: a later ShareNative or ClearCalls changes what a
// holder of the reference sees.
const std::vector<TarvexShareUtil::Call>& TarvexShareUtil::Calls() { return ShareCalls(); }

void TarvexShareUtil::ClearCalls() { ShareCalls().clear(); }

// ---- texts ----

std::string ShareManager::GetShareText(ShareType type) {
  // Every type other than askfriend, setting included, gets the "str_Ihavesolveda" sentence.
  const std::string sentence =
      LocalizeUtil::GetString(type == ShareType::askfriend ? "str_Only10people" : "str_Ihavesolveda");
  return sentence + "\n" + composeShareUrl(type);
}

std::string ShareManager::composeShareUrl(ShareType /*from*/) { return ""; }

// ---- files ----

std::optional<std::string> ShareManager::WritePicture(std::string_view fileName, const std::vector<std::uint8_t>& bytes) {
  engine::DataFolder& folder = engine::DataFolder::Default();
  if (!folder.WriteBytes(fileName, bytes)) {
    DebugLog::LogError(fmt::format("ShareManager: cannot write \"{}\"; nothing is shared", fileName));
    return std::nullopt;
  }
  // The path is resolved after the write and can fail on its own; the caller then gets nothing
  // although the file exists.
  auto full = folder.FullPath(fileName);
  if (!full) return std::nullopt;
  return full->string();
}

// ---- the level picture ----

bool ShareManager::LoadShareTemplate() {
  // The template is loaded once and kept. A failed load leaves the member empty, so the next share
  // tries again.
  if (!shareLevelGameObject) shareLevelGameObject = engine::Templates::Load(shareLevelPrefabPath);
  return isInitialized();
}

void ShareManager::ShareLevelSettleMent(bool levelUp) {
  engine::Object* copy = LoadShareTemplate() ? engine::Instantiate(shareLevelGameObject) : nullptr;
  if (copy) {
    const ResponseSection* section = LevelManager::GetCurrentSection();
    SetText(*copy, "Canvas/Image/txtGameName", LevelManager::gameName);
    // currentLevel counts from 0, so a value of 4 prints "LV 5". Without a current section the
    // difficulty line stays blank and the level line is still printed.
    SetText(*copy, "Canvas/Image/txtDiff",
            fmt::format("{}\r\nLV {}", section ? section->difficulty : "", LevelManager::currentLevel + 1));
    StartRoutine(RenderRoutine(engine::Handle<engine::Object>(copy), std::string(kLevelPictureFile),
                               GetShareText(ShareType::levelpass)));
  } else {
    DebugLog::LogError("ShareManager: the level picture template cannot be made");
  }
  // Sent in this same call, while the routine is still waiting for the next frame, so the event
  // says nothing about whether the picture succeeded.
  AnalyticsManager::SendEvent(
      AnalyticsEvent::share,
      AnalyticsParams{{"from", std::string("levelpass")},
                      {"state", std::string(levelUp ? "lvup_levelpass" : "normal_levelpass")}});
}

engine::Image ShareManager::RenderSharePicture(engine::Object& copy) {
  engine::Object* canvasObject = copy.FindChild("Canvas");
  engine::Canvas* canvas = canvasObject ? canvasObject->GetComponent<engine::Canvas>() : nullptr;
  engine::UiSystem* ui = engine::UiSystem::Current();
  if (!canvas || !ui) {
    DebugLog::LogError(canvas ? "ShareManager: no UI system to draw the share picture"
                              : "ShareManager: the share template has no canvas");
    return {};
  }
  engine::Color background = engine::Color::White();
  if (engine::Object* cam = copy.FindChild("Camera")) {
    if (auto* camera = cam->GetComponent<ShareRenderCamera>()) background = camera->backgroundColor;
  }
  // The overlay mode and the separate layer give this canvas a sort key of its own, by which its
  // commands are picked out below. The layer has to be added before its rank is asked for.
  canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvas->sortingLayerName = std::string(kShareSortingLayer);
  engine::SortingLayers::Add(canvas->sortingLayerName);

  // The canvas is drawn alone, at its own size, within this call: it never reaches the screen.
  const engine::Vector2 screen = ui->screenSize();
  canvasObject->SetActive(true);
  // The canvas was inactive until now, so its layout is settled before its rectangle is read.
  ui->SettleLayout();
  const engine::UiRect canvasRect = RectOf(canvasObject);
  const int cw = static_cast<int>(canvasRect.width);
  const int ch = static_cast<int>(canvasRect.height);
  engine::DrawList only;
  if (cw > 0 && ch > 0) {
    // With the screen set to the canvas's size, the layout fills exactly the cw x ch image
    // rendered later.
    ui->SetScreenSize({static_cast<float>(cw), static_cast<float>(ch)});
    ui->SettleLayout();
    engine::DrawList all;
    ui->Draw(all);
    const engine::SortKey key{engine::UiSystem::kOverlayLayerBase + engine::SortingLayers::Rank(canvas->sortingLayerName),
                              canvas->sortingOrder};
    only = CommandsWithKey(all, key);
    only.SetClearColor(background);
  }
  // Read while the canvas is still active and laid out at its own size; after the restore below
  // the rectangle could differ.
  const engine::UiRect pictureRect = RectOf(copy.FindChild("Canvas/Image"));
  canvasObject->SetActive(false);
  ui->SetScreenSize(screen);
  ui->SettleLayout();
  // Checked only after the screen size and the inactive canvas are restored, so this early return
  // leaves the UI as it was.
  if (cw <= 0 || ch <= 0) {
    DebugLog::LogError("ShareManager: the share canvas has no size");
    return {};
  }
  const engine::Image rendered = engine::RenderToImage(only, cw, ch);
  if (rendered.Empty()) {
    DebugLog::LogError("ShareManager: the share picture cannot be drawn offscreen");
    return {};
  }
  const int w = static_cast<int>(pictureRect.width);
  const int h = static_cast<int>(pictureRect.height);
  if (w <= 0 || h <= 0) {
    DebugLog::LogError("ShareManager: the share picture area has no size");
    return {};
  }
  // The picture area is taken to be centred in the canvas. A 1000 x 1600 canvas with an 800 x 1200
  // area is cut from (100, 200); an odd difference rounds down by half a pixel.
  return share_pictures::CropFromBottomLeft(rendered, (cw - w) / 2, (ch - h) / 2, w, h);
}

// The parameters are taken by value because the routine outlives the call that started it. The
// copy comes as a handle since it may be destroyed during the wait, in which case the routine ends
// quietly.
engine::Routine ShareManager::RenderRoutine(engine::Handle<engine::Object> copy, std::string fileName, std::string text) {
  co_await engine::NextFrame();
  engine::Object* object = copy.Get();
  if (!object) co_return;
  const engine::Image picture = RenderSharePicture(*object);
  // The copy is destroyed before encoding, so none of the early returns below leaves it behind.
  engine::Object::Destroy(object);
  auto bytes = share_pictures::EncodePng(picture);
  if (!bytes) co_return;
  auto path = WritePicture(fileName, *bytes);
  if (!path) co_return;
  TarvexShareUtil::ShareNative(text, *path, composeShareUrl(ShareType::levelpass), "");
}

// ---- the screenshot ----

void ShareManager::ShareImage(const std::string& shareText, ShareType type) {
  AnalyticsManager::SendEvent(AnalyticsEvent::share, "from", EnumText(type));
  StartRoutine(ScreenRoutine(shareText, type));
}

engine::Routine ShareManager::ScreenRoutine(std::string shareText, ShareType type) {
  co_await engine::EndOfFrame();
  engine::UiSystem* ui = engine::UiSystem::Current();
  if (!ui) {
    DebugLog::LogError("ShareManager: no screen to take a picture of");
    co_return;
  }
  const engine::Vector2 size = ui->screenSize();
  engine::DrawList frame;
  // The world goes into the list before the UI. Without a world the screenshot holds the UI alone.
  if (engine::WorldSystem* world = engine::WorldSystem::Current()) world->Draw(frame);
  ui->Draw(frame);
  const engine::Image screen = engine::RenderToImage(frame, static_cast<int>(size.x), static_cast<int>(size.y));
  auto bytes = share_pictures::EncodeJpeg(screen);
  if (!bytes) co_return;
  auto path = WritePicture(kScreenshotFile, *bytes);
  if (!path) co_return;
  TarvexShareUtil::ShareNative(shareText, *path, composeShareUrl(type), "");
}

// ---- the built-in picture ----

void ShareManager::ShareResourceImage(const std::string& shareText, ShareType type) {
  AnalyticsManager::SendEvent(AnalyticsEvent::share, "from", EnumText(type));
  auto path = GetResourceImagePath();
  if (!path) return;
  TarvexShareUtil::ShareNative(shareText, *path, composeShareUrl(type), "");
}

std::optional<std::string> ShareManager::GetResourceImagePath() {
  engine::DataFolder& folder = engine::DataFolder::Default();
  // An existing file is used as it is, so a changed "share" sprite does not replace it. If its
  // full path cannot be resolved, the code falls through and writes it again.
  if (folder.Exists(SHARE_IMG_PATH)) {
    auto full = folder.FullPath(SHARE_IMG_PATH);
    if (full) return full->string();
  }
  engine::SpriteRegistry& sprites = engine::SpriteRegistry::Instance();
  if (!sprites.Has("share")) {
    DebugLog::LogError("ShareManager: there is no built-in picture \"share\"");
    return std::nullopt;
  }
  const engine::SpriteInfo info = sprites.Resolve("share");
  // Painted at the sprite's own size, with fractions of a pixel cut off.
  const engine::Image picture = sprites.Paint("share", static_cast<int>(info.width), static_cast<int>(info.height));
  auto bytes = share_pictures::EncodePng(picture);
  if (!bytes) return std::nullopt;
  return WritePicture(SHARE_IMG_PATH, *bytes);
}
