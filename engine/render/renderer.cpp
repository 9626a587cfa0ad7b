#include "engine/render/renderer.h"

#include <SDL_ttf.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/base/log.h"
#include "engine/render/blend.h"
#include "engine/render/font_cache.h"
#include "engine/render/sprites.h"
#include "engine/render/stretch.h"
#include "engine/render/text.h"

namespace engine {
namespace {

using render_detail::FontCache;
using render_detail::PixelSize;

constexpr float kPi = std::numbers::pi_v<float>;
// Textures unused for this many frames are freed (about four seconds at 30 frames a second).
constexpr uint64_t kTextureLifetime = 120;
constexpr int kMaxPictureSide = 2048;
constexpr size_t kMaxTextures = 1500;
// Pictures prepared for our copy loop and not drawn for this many frames are dropped.
constexpr uint64_t kPreparedLifetime = 30;
// Blocks from this size on (a picture of 256 x 256 texels) are mapped on their own.
constexpr int kMappedPicture = 256 * 1024;

SDL_Color ToSdl(Color c, float alpha) {
  c.a *= alpha;
  return SDL_Color{c.Byte(0), c.Byte(1), c.Byte(2), c.Byte(3)};
}

int Side(float v) {
  if (!std::isfinite(v)) return 1;
  return std::clamp(static_cast<int>(std::lround(v)), 1, kMaxPictureSide);
}

bool Finite(const RectF& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h);
}

// Every edge on a whole pixel, so a copy and a fill cover exactly the same pixels.
bool IsWhole(const RectF& r) {
  return std::trunc(r.x) == r.x && std::trunc(r.y) == r.y && std::trunc(r.w) == r.w && std::trunc(r.h) == r.h &&
         std::fabs(r.x) < 1e7f && std::fabs(r.y) < 1e7f && r.w < 1e7f && r.h < 1e7f;
}

// A point of a fill shape in the picture's unit square, y up (0 is the bottom edge).
struct UnitPoint {
  float x, y;
};

UnitPoint RayToSquare(UnitPoint c, float angle) {
  const float dx = std::cos(angle);
  const float dy = std::sin(angle);
  float t = 1e9f;
  auto consider = [&](float candidate) {
    if (candidate > 1e-6f) t = std::min(t, candidate);
  };
  if (dx > 1e-9f) consider((1 - c.x) / dx);
  if (dx < -1e-9f) consider(-c.x / dx);
  if (dy > 1e-9f) consider((1 - c.y) / dy);
  if (dy < -1e-9f) consider(-c.y / dy);
  if (t > 1e8f) t = 0;
  return {std::clamp(c.x + dx * t, 0.0f, 1.0f), std::clamp(c.y + dy * t, 0.0f, 1.0f)};
}

// The part of the unit square a filled image shows, as a triangle fan (first point the
// centre) or a quad; empty when nothing shows.
std::vector<UnitPoint> FillShape(FillMethod method, float amount, int origin, bool clockwise) {
  amount = std::clamp(std::isfinite(amount) ? amount : 0.0f, 0.0f, 1.0f);
  if (amount <= 0) return {};
  origin = std::clamp(origin, 0, 3);
  switch (method) {
    case FillMethod::Horizontal: {
      const float a = origin == 0 ? 0 : 1 - amount;
      const float b = origin == 0 ? amount : 1;
      return {{a, 0}, {b, 0}, {b, 1}, {a, 1}};
    }
    case FillMethod::Vertical: {
      const float a = origin == 0 ? 0 : 1 - amount;
      const float b = origin == 0 ? amount : 1;
      return {{0, a}, {1, a}, {1, b}, {0, b}};
    }
    default:
      break;
  }
  UnitPoint center{0.5f, 0.5f};
  float rangeStart = 0;  // degrees, counter-clockwise order of the swept range
  float range = 360;
  if (method == FillMethod::Radial90) {
    static constexpr UnitPoint kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static constexpr float kStarts[] = {0, -90, 180, 90};
    center = kCorners[origin];
    rangeStart = kStarts[origin];
    range = 90;
  } else if (method == FillMethod::Radial180) {
    static constexpr UnitPoint kEdges[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    static constexpr float kStarts[] = {0, -90, 180, 90};
    center = kEdges[origin];
    rangeStart = kStarts[origin];
    range = 180;
  } else {
    static constexpr float kStarts[] = {-90, 0, 90, 180};
    rangeStart = kStarts[origin];
  }
  // Clockwise fills start at the far end of the range and turn towards the near one.
  const float start = (clockwise ? rangeStart + range : rangeStart) * kPi / 180;
  const float sweep = (clockwise ? -range : range) * amount * kPi / 180;

  std::vector<float> progress{0, 1};
  // The outline between the start and end rays bends only at the square's corners.
  for (UnitPoint corner : {UnitPoint{0, 0}, UnitPoint{1, 0}, UnitPoint{1, 1}, UnitPoint{0, 1}}) {
    const float dx = corner.x - center.x;
    const float dy = corner.y - center.y;
    if (std::fabs(dx) < 1e-6f && std::fabs(dy) < 1e-6f) continue;
    float delta = std::atan2(dy, dx) - start;
    if (sweep < 0) delta = -delta;
    delta = std::fmod(delta, 2 * kPi);
    if (delta < 0) delta += 2 * kPi;
    const float p = delta / std::fabs(sweep);
    if (p > 0 && p < 1) progress.push_back(p);
  }
  std::sort(progress.begin(), progress.end());
  std::vector<UnitPoint> fan{center};
  for (float p : progress) fan.push_back(RayToSquare(center, start + sweep * p));
  return fan;
}

template <class T>
void AppendBytes(std::string& key, const T& value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

}  // namespace

// ---- SdlRenderer ----

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // Pictures are large blocks made and dropped as screens change. The allocator would serve
  // them from its heap once one was freed (it raises its threshold to the largest block
  // freed), where what is dropped stays held until trimmed: at a fixed threshold each one is
  // mapped on its own and goes back to the system the moment it is dropped.
  static const bool mapped = mallopt(M_MMAP_THRESHOLD, kMappedPicture) == 1;
  (void)mapped;
}

SdlRenderer::~SdlRenderer() { ClearCache(); }

void SdlRenderer::SetOwnSurface(SDL_Surface* surface) {
  ownSurface_ = surface;
  SDL_RendererInfo info{};
  sharedTexels_ = surface != nullptr && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name != nullptr &&
                  std::string_view(info.name) == "software";
}

template <class Write>
SDL_Texture* SdlRenderer::MakeTexture(int width, int height, const Write& fill, const uint32_t*& texels) {
  texels = nullptr;
  // Elsewhere a streaming texture keeps a second copy of its texels: there it is static.
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           sharedTexels_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                           width, height);
  if (texture == nullptr) return nullptr;
  void* memory = nullptr;
  int pitch = 0;
  if (sharedTexels_ && SDL_LockTexture(texture, nullptr, &memory, &pitch) == 0) {
    if (pitch == width * 4) {
      // The software renderer hands out the texture's own surface, which stays where it is
      // for the texture's life.
      fill(static_cast<uint32_t*>(memory));
      SDL_UnlockTexture(texture);
      texels = static_cast<const uint32_t*>(memory);
      return texture;
    }
    SDL_UnlockTexture(texture);
  }
  std::vector<uint32_t> staged(static_cast<size_t>(width) * static_cast<size_t>(height));
  fill(staged.data());
  SDL_UpdateTexture(texture, nullptr, staged.data(), width * 4);
  return texture;
}

size_t SdlRenderer::KeptBytes() const {
  size_t kept = 0;
  for (const auto& [key, entry] : textures_) kept += BytesOf(entry);
  for (const auto& [key, entry] : prepared_) kept += BytesOf(entry);
  return kept;
}

size_t SdlRenderer::BytesOf(const CachedTexture& t) {
  const size_t texels = static_cast<size_t>(t.width) * static_cast<size_t>(t.height);
  return (t.texture != nullptr ? texels * 4 : 0) + t.owned.size() * 4 +
         t.runs.runs.size() * sizeof(render_detail::TexelRuns::Run) + t.runs.rowStart.size() * 4;
}

void SdlRenderer::ClearCache() {
  if (scratch_ != nullptr) SDL_DestroyTexture(scratch_);
  scratch_ = nullptr;
  scratchWidth_ = scratchHeight_ = 0;
  for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture);
  textures_.clear();
  prepared_.clear();
  layouts_.clear();
  looks_.clear();
  // The pictures may come out otherwise now: what was learnt of the commands drawn with them,
  // and the pixels they left, no longer hold.
  last_.Clear();
  drawn_.clear();
  hasLast_ = false;
}

const TextLayout& SdlRenderer::Layout(const TextCommand& c) {
  std::string key;
  key.reserve(c.text.size() + c.font.size() + 48);
  AppendBytes(key, c.size);
  AppendBytes(key, c.color);
  AppendBytes(key, c.lineSpacing);
  const float width = c.wrap ? c.rect.w : 0.0f;
  AppendBytes(key, width);
  key += c.richText ? 'r' : 'p';
  key += c.font;
  key += '\0';
  key += c.text;
  auto it = layouts_.find(key);
  if (it == layouts_.end()) {
    TextStyle style;
    style.font = c.font;
    style.size = c.size;
    style.color = c.color;
    style.richText = c.richText;
    style.lineSpacing = c.lineSpacing;
    it = layouts_.emplace(std::move(key), CachedLayout{LayoutText(c.text, style, width), 0}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.layout;
}

void SdlRenderer::Evict() {
  for (auto it = layouts_.begin(); it != layouts_.end();) {
    it = it->second.lastUsed + kTextureLifetime < frame_ ? layouts_.erase(it) : std::next(it);
  }
  // A screen that keeps changing sizes (a tween of a sliced panel) makes a texture a frame;
  // past the limit only the last frame's textures stay (this frame has drawn nothing yet).
  const uint64_t lifetime = textures_.size() > kMaxTextures ? 1 : kTextureLifetime;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.lastUsed + lifetime < frame_) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlRenderer::BeginFrame() {
  ++frame_;
  stats_ = {};
  const size_t texturesBefore = textures_.size();
  const size_t preparedBefore = prepared_.size();
  if (frame_ % 30 == 0 || textures_.size() > kMaxTextures) Evict();
  Trim();
  // A prepared picture not drawn for a while is moving (or gone): it is dropped.
  std::erase_if(prepared_, [&](const auto& entry) { return entry.second.lastUsed + kPreparedLifetime < frame_; });
  // Pictures are large blocks that the allocator would keep for itself: what was dropped goes
  // back to the system. A turning picture drops one small prepared picture a frame: those go
  // back together, once a second.
  trimPending_ = trimPending_ || prepared_.size() < preparedBefore;
  if (textures_.size() < texturesBefore || (trimPending_ && frame_ % 30 == 0)) {
    malloc_trim(0);
    trimPending_ = false;
  }
}

void SdlRenderer::Trim() {
  const auto bytesOf = &SdlRenderer::BytesOf;
  size_t kept = KeptBytes();
  if (kept > keptLimit_) {
    // Least recently drawn first; what the last frame drew stays whatever it weighs.
    struct Candidate {
      uint64_t lastUsed;
      bool prepared;
      const std::string* key;
      size_t bytes;
    };
    std::vector<Candidate> candidates;
    for (const auto& [key, entry] : textures_) {
      if (entry.lastUsed + 1 < frame_) candidates.push_back({entry.lastUsed, false, &key, bytesOf(entry)});
    }
    for (const auto& [key, entry] : prepared_) {
      if (entry.lastUsed + 1 < frame_) candidates.push_back({entry.lastUsed, true, &key, bytesOf(entry)});
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.lastUsed < b.lastUsed; });
    std::vector<std::pair<bool, std::string>> dropped;
    for (const Candidate& c : candidates) {
      if (kept <= keptLimit_) break;
      kept -= c.bytes;
      dropped.emplace_back(c.prepared, *c.key);
    }
    for (const auto& [prepared, key] : dropped) {
      if (prepared) {
        prepared_.erase(key);
      } else if (auto it = textures_.find(key); it != textures_.end()) {
        SDL_DestroyTexture(it->second.texture);
        textures_.erase(it);
      }
    }
  }
}

void SdlRenderer::Used(bool prepared, const std::string& key) {
  if (uses_ == nullptr) return;
  for (const Use& use : *uses_) {
    if (use.prepared == prepared && use.key == key) return;
  }
  uses_->push_back({prepared, key});
}

void SdlRenderer::MarkShown(const std::vector<Drawn>& records) {
  for (const Drawn& record : records) {
    for (const Use& use : record.uses) {
      auto& kept = use.prepared ? prepared_ : textures_;
      if (auto it = kept.find(use.key); it != kept.end()) it->second.lastUsed = frame_;
    }
  }
}

SdlRenderer::Stats SdlRenderer::LastStats() const {
  Stats stats = stats_;
  stats.keptBytes = KeptBytes();
  return stats;
}

void SdlRenderer::Render(const DrawList& list) {
  BeginFrame();
  // What the own surface showed is drawn over: changed drawing starts again from scratch.
  if (SDL_GetRenderTarget(renderer_) == nullptr) hasLast_ = false;
  DrawFrame(list, list.Sorted(), nullptr, nullptr);
}

bool SdlRenderer::MaskOf(const DrawCommand& command, const DrawList& list, SDL_Rect& mask) {
  if (command.clip < 0) return false;
  const RectF& r = list.Clips()[static_cast<size_t>(command.clip)];
  mask = SDL_Rect{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                  static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
  // An empty mask hides everything in it (SDL would read an empty clip as no clip).
  if (r.w <= 0 || r.h <= 0) mask.w = mask.h = 0;
  return true;
}

namespace {

// Beyond this many pieces a command is drawn whole rather than around what hides it.
constexpr size_t kMaxPieces = 40;
// Opaque drawing smaller than this many pixels hides too little to be worth the pieces.
constexpr long long kMinOccluder = 64 * 64;

// Cuts `hole` out of each of `pieces`; false (pieces undefined) when too many would be left.
bool CutOut(std::vector<SDL_Rect>& pieces, std::vector<SDL_Rect>& scratch, const SDL_Rect& hole) {
  scratch.clear();
  for (const SDL_Rect& p : pieces) {
    SDL_Rect in;
    if (!SDL_IntersectRect(&p, &hole, &in)) {
      scratch.push_back(p);
      continue;
    }
    const SDL_Rect bands[] = {{p.x, p.y, p.w, in.y - p.y},
                              {p.x, in.y + in.h, p.w, p.y + p.h - (in.y + in.h)},
                              {p.x, in.y, in.x - p.x, in.h},
                              {in.x + in.w, in.y, p.x + p.w - (in.x + in.w), in.h}};
    for (const SDL_Rect& b : bands) {
      if (b.w > 0 && b.h > 0) scratch.push_back(b);
    }
    if (scratch.size() > kMaxPieces) return false;
  }
  pieces.swap(scratch);
  return true;
}

}  // namespace

void SdlRenderer::Uncovered(const SDL_Rect& bounds, size_t after) {
  pieces_.assign(1, bounds);
  for (const auto& [index, rect] : occluders_) {
    if (index < after || !SDL_HasIntersection(&rect, &bounds)) continue;
    if (!CutOut(pieces_, cut_, rect)) {
      pieces_.assign(1, bounds);
      return;
    }
    if (pieces_.empty()) return;
  }
}

void SdlRenderer::DrawFrame(const DrawList& list, const std::vector<const DrawCommand*>& sorted, const SDL_Rect* area,
                       std::vector<Drawn>* records) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const SDL_Rect all = area != nullptr ? *area : SDL_Rect{0, 0, width, height};
  // Where later commands will cover everything under them, as learnt when they were drawn.
  occluders_.clear();
  size_t lastOccluder = 0;
  if (records != nullptr) {
    for (size_t j = 0; j < sorted.size(); ++j) {
      const Drawn& d = (*records)[j];
      SDL_Rect o;
      if (d.known && SDL_IntersectRect(&d.opaque, &d.reach, &o) && SDL_IntersectRect(&o, &all, &o) &&
          static_cast<long long>(o.w) * o.h >= kMinOccluder) {
        occluders_.emplace_back(j, o);
        lastOccluder = j;
      }
    }
    // The largest first, which leaves the fewest pieces.
    std::sort(occluders_.begin(), occluders_.end(), [](const auto& a, const auto& b) {
      return static_cast<long long>(a.second.w) * a.second.h > static_cast<long long>(b.second.w) * b.second.h;
    });
  }
  const Color clear = list.ClearColor();
  direct_ = ownSurface_ != nullptr && SDL_GetRenderTarget(renderer_) == nullptr ? ownSurface_ : nullptr;
  SDL_RenderSetClipRect(renderer_, area);
  // The clear only where no opaque drawing will cover it.
  const bool clearAll = occluders_.empty() && area == nullptr;
  if (clearAll) {
    pieces_.assign(1, SDL_Rect{0, 0, width, height});
  } else {
    Uncovered(all, 0);
  }
  if (direct_ != nullptr) {
    // Our own loop: SDL's fill writes past the caches, so what is drawn next would read the
    // cleared pixels back from memory.
    SDL_RenderFlush(renderer_);
    const uint32_t pixel = render_detail::ArgbPixel({clear.Byte(0), clear.Byte(1), clear.Byte(2), clear.Byte(3)});
    const int pitch = direct_->pitch / 4;
    const SDL_Rect surface{0, 0, direct_->w, direct_->h};
    for (const SDL_Rect& piece : pieces_) {
      SDL_Rect in;
      if (!SDL_IntersectRect(&piece, &surface, &in)) continue;
      render_detail::FillSolid(static_cast<uint32_t*>(direct_->pixels) + static_cast<ptrdiff_t>(in.y) * pitch + in.x,
                               pitch, in.w, in.h, pixel);
    }
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.Byte(0), clear.Byte(1), clear.Byte(2), clear.Byte(3));
    if (clearAll) {
      SDL_RenderClear(renderer_);
    } else {
      for (const SDL_Rect& piece : pieces_) SDL_RenderFillRect(renderer_, &piece);
    }
  }
  // What SDL draws of the commands (lines, meshes) blends.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  // The clip SDL holds now: none, or `applied`.
  bool appliedClipped = area != nullptr;
  SDL_Rect applied = area != nullptr ? *area : SDL_Rect{};
  auto clipTo = [&]() {
    if (clipped_ != appliedClipped || (clipped_ && !SDL_RectEquals(&clip_, &applied))) {
      ApplyClip();
      appliedClipped = clipped_;
      applied = clip_;
    }
  };
  for (size_t i = 0; i < sorted.size(); ++i) {
    const DrawCommand* command = sorted[i];
    if (command->alpha <= 0) continue;
    masked_ = MaskOf(*command, list, mask_);
    if (masked_ && (mask_.w <= 0 || mask_.h <= 0)) continue;
    clipped_ = masked_ || area != nullptr;
    clip_ = masked_ ? mask_ : SDL_Rect{};
    SDL_Rect bounds{};
    if (records != nullptr) {
      bounds = (*records)[i].reach;
      // Only what reaches the area is drawn again, clipped to it.
      if (area != nullptr && !SDL_IntersectRect(&bounds, area, &bounds)) continue;
    }
    if (area != nullptr) {
      if (masked_) {
        if (!SDL_IntersectRect(&mask_, area, &clip_)) continue;
      } else {
        clip_ = *area;
      }
    }
    // A command drawn before, of which later opaque drawing hides all or a part: nothing, or
    // only the rest (clipped to it, unless SDL draws it in a way a clip changes).
    bool inPieces = false;
    if (records != nullptr && (*records)[i].known && bounds.w > 0 && bounds.h > 0 && !occluders_.empty() &&
        lastOccluder > i) {
      Uncovered(bounds, i + 1);
      // Nothing of it shows (its pictures are in use all the same: see MarkShown).
      if (pieces_.empty()) continue;
      inPieces = !(pieces_.size() == 1 && SDL_RectEquals(&pieces_[0], &bounds)) && !(*records)[i].clipSensitive;
    }
    sensitive_ = false;
    opaque_ = SDL_Rect{};
    if (records != nullptr) {
      // What this frame's drawing uses, in as many areas and pieces as it is drawn.
      Drawn& record = (*records)[i];
      if (record.usesFrame != frame_) {
        record.uses.clear();
        record.usesFrame = frame_;
      }
      uses_ = &record.uses;
    }
    if (inPieces) {
      clipped_ = true;
      for (const SDL_Rect& piece : std::vector<SDL_Rect>(pieces_)) {
        clip_ = piece;
        clipTo();
        DrawCommandNow(*command);
      }
    } else {
      clipTo();
      DrawCommandNow(*command);
    }
    uses_ = nullptr;
    if (records != nullptr) {
      Drawn& record = (*records)[i];
      record.known = true;
      record.clipSensitive = sensitive_;
      record.opaque = opaque_;
    }
    ++stats_.commands;
  }
  clipped_ = false;
  masked_ = false;
  ApplyClip();
  direct_ = nullptr;
  stats_.textures = static_cast<int>(textures_.size());
}

void SdlRenderer::DrawCommandNow(const DrawCommand& command) {
  const float alpha = command.alpha;
  std::visit(
      [&](const auto& c) {
        using T = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<T, RectCommand>) DrawRect(c, alpha);
        if constexpr (std::is_same_v<T, SpriteCommand>) DrawSprite(c, alpha);
        if constexpr (std::is_same_v<T, TextCommand>) DrawText(c, alpha);
        if constexpr (std::is_same_v<T, LineCommand>) DrawLine(c, alpha);
        if constexpr (std::is_same_v<T, MeshCommand>) DrawMesh(c, alpha);
      },
      command.payload);
}

void SdlRenderer::NoteOpaque(const SDL_Rect& rect) {
  SDL_Rect in;
  const SDL_Rect mask = MaskArea();
  if (!SDL_IntersectRect(&rect, &mask, &in)) return;
  if (static_cast<long long>(in.w) * in.h > static_cast<long long>(opaque_.w) * opaque_.h) opaque_ = in;
}

void SdlRenderer::NoteOpaqueCopy(const CachedTexture& texture, const SDL_Rect& src, const SDL_Rect& to) {
  if (!texture.coreKnown) {
    texture.core = render_detail::OpaqueCore(texture.Texels(), texture.width, texture.height);
    texture.coreKnown = true;
  }
  const SDL_Rect core{texture.core.x, texture.core.y, texture.core.w, texture.core.h};
  SDL_Rect in;
  if (!SDL_IntersectRect(&core, &src, &in)) return;
  NoteOpaque(SDL_Rect{in.x - src.x + to.x, in.y - src.y + to.y, in.w, in.h});
}

namespace {

// Two commands draw alike when they hold the same drawing, alpha and mask (the mask's rect,
// since its index moves when the lists differ elsewhere).
bool SameCommand(const DrawCommand& a, const DrawList& la, const DrawCommand& b, const DrawList& lb) {
  if (a.alpha != b.alpha || (a.clip < 0) != (b.clip < 0)) return false;
  if (a.clip >= 0 && !(la.Clips()[static_cast<size_t>(a.clip)] == lb.Clips()[static_cast<size_t>(b.clip)])) return false;
  return a.payload == b.payload;
}

bool Touches(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

bool Holds(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Joins areas that meet or overlap, until none do.
void MergeAreas(std::vector<SDL_Rect>& areas) {
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < areas.size() && !merged; ++i) {
      for (size_t j = i + 1; j < areas.size(); ++j) {
        if (!Touches(areas[i], areas[j])) continue;
        SDL_UnionRect(&areas[i], &areas[j], &areas[i]);
        areas.erase(areas.begin() + static_cast<ptrdiff_t>(j));
        merged = true;
        break;
      }
    }
  }
}

}  // namespace

std::vector<SDL_Rect> SdlRenderer::RenderChanges(const DrawList& list) {
  if (ownSurface_ == nullptr || SDL_GetRenderTarget(renderer_) != nullptr) {
    Render(list);
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {SDL_Rect{0, 0, w, h}};
  }
  BeginFrame();
  const int width = ownSurface_->w;
  const int height = ownSurface_->h;
  const SDL_Rect whole{0, 0, width, height};
  const std::vector<const DrawCommand*> sorted = list.Sorted();
  std::vector<Drawn> next(sorted.size());
  for (size_t i = 0; i < sorted.size(); ++i) next[i].reach = Reach(*sorted[i], list);

  // What was learnt of the last frame's commands holds for the same commands now, also when
  // its pixels were lost.
  const bool learnt = width == lastWidth_ && height == lastHeight_ && drawn_.size() == last_.Size();
  bool drawWhole = !hasLast_ || !learnt || !(list.ClearColor() == last_.ClearColor());
  std::vector<SDL_Rect> areas;
  if (learnt) {
    const std::vector<const DrawCommand*> before = last_.Sorted();
    auto add = [&](const SDL_Rect& r) {
      if (r.w > 0 && r.h > 0) areas.push_back(r);
    };
    auto same = [&](size_t oldAt, size_t newAt) {
      if (!SameCommand(*before[oldAt], last_, *sorted[newAt], list)) return false;
      // Each old record is taken once at most (drawn_ is replaced by next below).
      const SDL_Rect reach = next[newAt].reach;
      next[newAt] = std::move(drawn_[oldAt]);
      next[newAt].reach = reach;
      return true;
    };
    const size_t nOld = before.size();
    const size_t nNew = sorted.size();
    size_t prefix = 0;
    while (prefix < nOld && prefix < nNew && same(prefix, prefix)) ++prefix;
    size_t suffix = 0;
    while (suffix < nOld - prefix && suffix < nNew - prefix && same(nOld - 1 - suffix, nNew - 1 - suffix)) ++suffix;
    if (nOld == nNew) {
      // The same shape of list: only the commands that differ place by place.
      for (size_t i = prefix; i < nNew - suffix; ++i) {
        if (same(i, i)) continue;
        add(drawn_[i].reach);
        add(next[i].reach);
      }
    } else {
      for (size_t i = prefix; i < nOld - suffix; ++i) add(drawn_[i].reach);
      for (size_t i = prefix; i < nNew - suffix; ++i) add(next[i].reach);
    }
  }
  if (!drawWhole) {
    MergeAreas(areas);
    // An area that cuts through a command SDL draws in a way a clip can change takes that
    // command whole, so that its pixels come out as in a full drawing.
    for (bool grown = true; grown && !areas.empty();) {
      grown = false;
      for (const Drawn& d : next) {
        if (!d.clipSensitive || d.reach.w <= 0 || d.reach.h <= 0) continue;
        for (SDL_Rect& a : areas) {
          if (SDL_HasIntersection(&a, &d.reach) && !Holds(a, d.reach)) {
            SDL_UnionRect(&a, &d.reach, &a);
            grown = true;
          }
        }
      }
      if (grown) MergeAreas(areas);
    }
    long long covered = 0;
    for (const SDL_Rect& a : areas) covered += static_cast<long long>(a.w) * a.h;
    // Most of the screen changed, or too many pieces: one drawing of everything is cheaper.
    if (covered * 10 > static_cast<long long>(width) * height * 7 || areas.size() > 16) drawWhole = true;
  }
  // The pictures of the commands carried over are used by this frame, drawn again or not,
  // before any drawing makes pictures (and drops the older sizes of a picture at that).
  MarkShown(next);
  if (drawWhole) {
    DrawFrame(list, sorted, nullptr, &next);
    areas = {whole};
  } else {
    for (const SDL_Rect& a : areas) DrawFrame(list, sorted, &a, &next);
  }
  last_ = list;
  drawn_ = std::move(next);
  hasLast_ = true;
  lastWidth_ = width;
  lastHeight_ = height;
  return areas;
}

SDL_Rect SdlRenderer::Reach(const DrawCommand& command, const DrawList& list) {
  if (command.alpha <= 0) return {};
  SDL_Rect mask{};
  const bool masked = MaskOf(command, list, mask);
  if (masked && (mask.w <= 0 || mask.h <= 0)) return {};
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool any = false;
  auto include = [&](float x, float y) {
    if (!any) {
      minX = maxX = x;
      minY = maxY = y;
      any = true;
    }
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  };
  float margin = 2;
  std::visit(
      [&](const auto& c) {
        using T = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<T, RectCommand>) {
          include(c.rect.x, c.rect.y);
          include(c.rect.Right(), c.rect.Bottom());
        } else if constexpr (std::is_same_v<T, SpriteCommand>) {
          const bool turned = std::isfinite(c.rotation) && std::fmod(c.rotation, 360.0f) != 0;
          if (!turned) {
            include(c.rect.x, c.rect.y);
            include(c.rect.Right(), c.rect.Bottom());
          } else {
            const float angle = c.rotation * kPi / 180;
            const float cs = std::cos(angle), sn = std::sin(angle);
            const float px = c.pivot.x * c.rect.w, py = c.pivot.y * c.rect.h;
            for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {c.rect.w, 0.0f}, {c.rect.w, c.rect.h}, {0.0f, c.rect.h}}) {
              const float dx = x - px, dy = y - py;
              include(c.rect.x + px + dx * cs - dy * sn, c.rect.y + py + dx * sn + dy * cs);
            }
          }
        } else if constexpr (std::is_same_v<T, TextCommand>) {
          if (c.text.empty() || !Finite(c.rect)) return;
          const TextLayout& layout = Layout(c);
          // Lines start where their alignment puts them; glyphs may reach past their advance
          // and a line's box, by far less than a line's height.
          float tallest = c.size;
          float widest = 0;
          float height = 0;
          for (const TextLine& line : layout.lines) {
            tallest = std::max(tallest, line.height);
            widest = std::max(widest, line.width);
            height += line.height * std::max(1.0f, c.lineSpacing);
          }
          height = std::max(height, layout.height);
          float x = c.rect.x;
          if (c.hAlign == HAlign::Center) x += (c.rect.w - widest) * 0.5f;
          if (c.hAlign == HAlign::Right) x += c.rect.w - widest;
          float y = c.rect.y;
          if (c.vAlign == VAlign::Middle) y += (c.rect.h - layout.height) * 0.5f;
          if (c.vAlign == VAlign::Bottom) y += c.rect.h - layout.height;
          include(std::min(x, c.rect.x), y);
          include(std::max(x + widest, c.rect.Right()), y + height);
          margin = tallest + std::max(0.0f, std::min(c.outlineWidth, 16.0f)) + 2;
        } else if constexpr (std::is_same_v<T, LineCommand>) {
          float widest = 1;
          for (float w : c.widths) widest = std::max(widest, std::isfinite(w) ? w : 0.0f);
          for (const Point2& p : c.points) include(p.x, p.y);
          margin = widest * 0.5f + 2;
        } else if constexpr (std::is_same_v<T, MeshCommand>) {
          for (const Point2& p : c.vertices) include(p.x, p.y);
        }
      },
      command.payload);
  if (!any) return {};
  SDL_Rect out{0, 0, 0, 0};
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const SDL_Rect screen{0, 0, w, h};
  constexpr float kLimit = 1 << 24;
  if (!(std::fabs(minX) < kLimit && std::fabs(minY) < kLimit && std::fabs(maxX) < kLimit && std::fabs(maxY) < kLimit)) {
    out = screen;  // beyond reckoning: anywhere
  } else {
    const int left = static_cast<int>(std::floor(minX - margin));
    const int top = static_cast<int>(std::floor(minY - margin));
    out = SDL_Rect{left, top, static_cast<int>(std::ceil(maxX + margin)) - left + 1,
                   static_cast<int>(std::ceil(maxY + margin)) - top + 1};
  }
  if (masked && !SDL_IntersectRect(&out, &mask, &out)) return {};
  if (!SDL_IntersectRect(&out, &screen, &out)) return {};
  return out;
}

void SdlRenderer::ApplyClip() { SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr); }

const SdlRenderer::CachedTexture* SdlRenderer::Composed(const std::string& key, SDL_Texture* source,
                                                        int width, int height,
                                                        const std::vector<Slice>& slices) {
  Used(false, key);
  if (auto it = textures_.find(key); it != textures_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, width, height);
  if (texture == nullptr) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, texture) != 0) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  // The slices do not overlap: copying them without blending keeps the picture's own alpha.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 0);
  SDL_RenderClear(renderer_);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  for (const Slice& slice : slices) SDL_RenderCopy(renderer_, source, &slice.src, &slice.dst);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
  // On the own surface the composed picture is read into a texture our loops read in place,
  // and the target it was composed on goes: the picture is held once.
  const uint32_t* texels = nullptr;
  if (sharedTexels_) {
    bool read = true;
    SDL_Texture* kept = MakeTexture(width, height, [&](uint32_t* into) {
      read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, into, width * 4) == 0;
    }, texels);
    if (kept != nullptr && read) {
      SDL_DestroyTexture(texture);
      texture = kept;
    } else {
      if (kept != nullptr) SDL_DestroyTexture(kept);
      texels = nullptr;
    }
  }
  SDL_SetRenderTarget(renderer_, previous);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // Switching targets resets the clip; the frame's mask holds again from here.
  ApplyClip();
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  ++stats_.textureUploads;
  CachedTexture& entry = textures_[key];
  entry = {texture, width, height, frame_};
  entry.serial = ++serials_;
  entry.texels = texels;
  return &entry;
}

Image SdlRenderer::ReadPixels() const {
  int w = 0;
  int h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return {};
  Image image(w, h);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                           w * 4) != 0) {
    Log::Errorf("render: cannot read the pixels back: {}", SDL_GetError());
    return {};
  }
  return image;
}

template <class Paint>
const SdlRenderer::CachedTexture* SdlRenderer::Upload(const std::string& key, int width, int height, const Paint& paint) {
  if (width <= 0 || height <= 0) return nullptr;
  // Textures use the renderer's native 32-bit layout: the software renderer blits it with
  // its fast paths, where another layout falls back to a slow per-pixel conversion. The
  // picture is painted straight into the texture's memory and turned into that layout there.
  bool plainWhite = true;
  const uint32_t* texels = nullptr;
  SDL_Texture* texture = MakeTexture(width, height, [&](uint32_t* into) {
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    std::memset(into, 0, count * 4);
    paint(reinterpret_cast<uint8_t*>(into));
    for (size_t i = 0; i < count; ++i) {
      const auto* rgba = reinterpret_cast<const uint8_t*>(into + i);
      const uint32_t argb = render_detail::ArgbPixel({rgba[0], rgba[1], rgba[2], rgba[3]});
      into[i] = argb;
      plainWhite = plainWhite && argb == 0xFFFFFFFFu;
    }
  }, texels);
  if (texture == nullptr) {
    Log::Errorf("render: cannot make a {}x{} texture: {}", width, height, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  ++stats_.textureUploads;
  CachedTexture& entry = textures_[key];
  if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
  entry = {texture, width, height, frame_};
  entry.plainWhite = plainWhite;
  entry.serial = ++serials_;
  entry.texels = texels;
  return &entry;
}

const SdlRenderer::SpriteLook& SdlRenderer::Look(const std::string& sprite) {
  SpriteRegistry& registry = SpriteRegistry::Instance();
  const uint64_t generation = registry.Generation();
  if (generation != looksGeneration_) {
    looks_.clear();
    looksGeneration_ = generation;
  }
  if (auto it = looks_.find(sprite); it != looks_.end()) return it->second;
  SpriteLook look;
  look.known = registry.Has(sprite);
  // Resolve reports an unknown name once and answers with the placeholder's description.
  const SpriteInfo info = registry.Resolve(sprite);
  look.width = info.width;
  look.height = info.height;
  look.border = info.border;
  return looks_.emplace(sprite, look).first->second;
}

const std::string& SdlRenderer::PaintName(const std::string& sprite, const SpriteLook& look) {
  static const std::string placeholder(SpriteRegistry::kPlaceholder);
  return look.known ? sprite : placeholder;
}

const SdlRenderer::CachedTexture* SdlRenderer::Picture(const std::string& sprite, int width,
                                                       int height) {
  std::string key = "s:";
  key += sprite;
  key += ':';
  key += std::to_string(width);
  key += 'x';
  key += std::to_string(height);
  Used(false, key);
  if (auto it = textures_.find(key); it != textures_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  // A picture shown at a new size near an old one is most often the same one growing or
  // shrinking (a tween): past the budget, its other sizes of at least half as many texels
  // that this frame has not drawn go before it is made, so that a backdrop growing over the
  // screen is not held twice at its largest. (Small ones stay: the same picture on a button.)
  const size_t texels = static_cast<size_t>(width) * static_cast<size_t>(height);
  if (KeptBytes() + texels * 4 > keptLimit_) {
    const std::string_view same(key.data(), key.rfind(':') + 1);
    for (auto it = textures_.begin(); it != textures_.end();) {
      const size_t theirs = static_cast<size_t>(it->second.width) * static_cast<size_t>(it->second.height);
      if (it->second.lastUsed < frame_ && theirs * 2 >= texels && std::string_view(it->first).starts_with(same)) {
        SDL_DestroyTexture(it->second.texture);
        it = textures_.erase(it);
      } else {
        ++it;
      }
    }
  }
  return Upload(key, width, height,
                [&](uint8_t* rgba) { SpriteRegistry::Instance().PaintInto(sprite, width, height, rgba); });
}

void SdlRenderer::Submit(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                         const std::vector<int>& indices) {
  if (vertices.empty()) return;
  // Flat triangles come out the same under any clip; SDL may draw a textured quad as a
  // stretched copy, which does not.
  sensitive_ = sensitive_ || texture != nullptr;
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                     indices.empty() ? nullptr : indices.data(),
                     static_cast<int>(indices.size()));
}

void SdlRenderer::DrawRect(const RectCommand& c, float alpha) {
  if (!Finite(c.rect) || c.rect.w <= 0 || c.rect.h <= 0) return;
  if (c.radius > 0) {
    // Rounded rects are the rounded-rect picture sliced with borders as wide as the radius.
    SpriteCommand sprite;
    sprite.sprite = "RoundedRect";
    sprite.rect = c.rect;
    sprite.color = c.color;
    sprite.type = ImageType::Sliced;
    const float r = std::min(c.radius, std::min(c.rect.w, c.rect.h) * 0.5f);
    sprite.border = {r, r, r, r};
    DrawSprite(sprite, alpha);
    return;
  }
  const SDL_Color color = ToSdl(c.color, alpha);
  const SDL_FRect rect{c.rect.x, c.rect.y, c.rect.w, c.rect.h};
  Fill(rect, color);
}

SDL_Rect SdlRenderer::OwnArea() const {
  SDL_Rect area{0, 0, direct_->w, direct_->h};
  if (clipped_ && !SDL_IntersectRect(&area, &clip_, &area)) return SDL_Rect{0, 0, 0, 0};
  return area;
}

SDL_Rect SdlRenderer::MaskArea() const {
  SDL_Rect area{0, 0, direct_->w, direct_->h};
  if (masked_ && !SDL_IntersectRect(&area, &mask_, &area)) return SDL_Rect{0, 0, 0, 0};
  return area;
}

// The renderer's rect in whole pixels, as SDL's software renderer takes it: each value cut
// towards zero. False for values beyond any surface.
static bool WholePixels(const SDL_FRect& r, SDL_Rect& out) {
  constexpr float kLimit = 1 << 24;
  for (float v : {r.x, r.y, r.w, r.h}) {
    if (!(std::fabs(v) < kLimit)) return false;
  }
  out = SDL_Rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
  return true;
}

bool SdlRenderer::OwnCopy(const CachedTexture& texture, const SDL_Rect& src, const SDL_FRect& dst,
                          SDL_Color tint, bool untintedToo) {
  if (direct_ == nullptr || texture.Texels() == nullptr) return false;
  // SDL blends an untinted copy with its alpha blitter, which rounds its own way.
  const bool plain = !untintedToo && tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  SDL_Rect to;
  if (!WholePixels(dst, to) || to.w != src.w || to.h != src.h) return false;
  if (src.x < 0 || src.y < 0 || src.x + src.w > texture.width || src.y + src.h > texture.height) return false;
  // Opaque texels stay opaque under an opaque tint, whatever is under them.
  if (plain || tint.a == 255) NoteOpaqueCopy(texture, src, to);
  const SDL_Rect area = OwnArea();
  SDL_Rect shown;
  if (!SDL_IntersectRect(&to, &area, &shown)) return true;
  SDL_RenderFlush(renderer_);
  const int pitch = direct_->pitch / 4;
  uint32_t* target = static_cast<uint32_t*>(direct_->pixels) + static_cast<ptrdiff_t>(shown.y) * pitch + shown.x;
  const int fromX = src.x + shown.x - to.x;
  const int fromY = src.y + shown.y - to.y;
  // Cutting a picture into runs pays from its second copy on: a picture copied once (a turning
  // one, rasterised anew each frame) is blended texel by texel.
  if (texture.runs.Empty() && texture.copies++ == 0) {
    const uint32_t* from = texture.Texels() + static_cast<ptrdiff_t>(fromY) * texture.width + fromX;
    if (plain) {
      render_detail::BlendPlain(from, texture.width, target, pitch, shown.w, shown.h);
    } else {
      render_detail::BlendTinted(from, texture.width, target, pitch, shown.w, shown.h, {tint.r, tint.g, tint.b, tint.a});
    }
    ++stats_.ownLoops;
    return true;
  }
  if (texture.runs.Empty()) texture.runs = render_detail::TexelRuns::Of(texture.Texels(), texture.width, texture.height);
  if (plain) {
    render_detail::BlendPlainRuns(texture.Texels(), texture.width, texture.runs, fromX, fromY, target, pitch, shown.w,
                                  shown.h);
  } else {
    render_detail::BlendTintedRuns(texture.Texels(), texture.width, texture.runs, fromX, fromY, target, pitch, shown.w,
                                   shown.h, {tint.r, tint.g, tint.b, tint.a});
  }
  ++stats_.ownLoops;
  return true;
}

bool SdlRenderer::OwnTriangles(const CachedTexture& texture, const std::vector<SDL_Vertex>& vertices,
                               const std::vector<int>& indices, SDL_Color tint) {
  const uint32_t* texels = texture.Texels();
  if (texels == nullptr || texture.texture == nullptr) return false;
  // SDL takes places as they come only without a scale or a moved viewport, and texels as they
  // are only without a colour of the texture's own.
  float scaleX = 0;
  float scaleY = 0;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer_, &viewport);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetTextureColorMod(texture.texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture.texture, &a);
  if (scaleX != 1 || scaleY != 1 || viewport.x != 0 || viewport.y != 0 || r != 255 || g != 255 || b != 255 || a != 255) {
    return false;
  }
  const size_t count = indices.empty() ? vertices.size() : indices.size();
  if (count == 0 || count % 3 != 0) return false;
  // Within these bounds SDL's integer weights cannot overflow.
  constexpr float kLimit = 4096;
  corners_.clear();
  for (size_t i = 0; i < count; ++i) {
    const size_t at = indices.empty() ? i : static_cast<size_t>(indices[i]);
    if (!indices.empty() && (indices[i] < 0 || at >= vertices.size())) return false;
    const SDL_Vertex& v = vertices[at];
    if (!(std::fabs(v.position.x) < kLimit && std::fabs(v.position.y) < kLimit && v.tex_coord.x >= 0 &&
          v.tex_coord.x <= 1 && v.tex_coord.y >= 0 && v.tex_coord.y <= 1)) {
      return false;
    }
    corners_.push_back({static_cast<int>(v.position.x), static_cast<int>(v.position.y),
                        static_cast<int>(v.tex_coord.x * static_cast<float>(texture.width)),
                        static_cast<int>(v.tex_coord.y * static_cast<float>(texture.height))});
    // SDL copies a pair of triangles making an upright rectangle as a rect, not as triangles:
    // any triangle with an upright edge is left to the other way.
    if (i % 3 == 2) {
      const auto upright = [&](size_t p, size_t q) {
        const SDL_Vertex& m = vertices[indices.empty() ? p : static_cast<size_t>(indices[p])];
        const SDL_Vertex& n = vertices[indices.empty() ? q : static_cast<size_t>(indices[q])];
        return m.position.x == n.position.x || m.position.y == n.position.y;
      };
      if (upright(i - 2, i - 1) || upright(i - 1, i) || upright(i - 2, i)) return false;
    }
  }
  const SDL_Rect shown = OwnArea();
  const int area[4] = {shown.x, shown.y, shown.w, shown.h};
  SDL_RenderFlush(renderer_);
  if (!render_detail::BlendTintedTriangles(texels, texture.width, texture.height, corners_,
                                           static_cast<uint32_t*>(direct_->pixels), direct_->pitch / 4, area,
                                           {tint.r, tint.g, tint.b, tint.a}, turnedRow_)) {
    return false;
  }
  ++stats_.ownLoops;
  return true;
}

bool SdlRenderer::OwnTurnedCopy(const CachedTexture& texture, std::vector<SDL_Vertex> vertices,
                                const std::vector<int>& indices, SDL_Color tint) {
  if (direct_ == nullptr || vertices.empty() || texture.texture == nullptr) return false;
  if (OwnTriangles(texture, vertices, indices, tint)) return true;
  float minX = vertices[0].position.x;
  float minY = vertices[0].position.y;
  float maxX = minX;
  float maxY = minY;
  for (const SDL_Vertex& v : vertices) {
    if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)) return false;
    minX = std::min(minX, v.position.x);
    minY = std::min(minY, v.position.y);
    maxX = std::max(maxX, v.position.x);
    maxY = std::max(maxY, v.position.y);
  }
  // Moved by whole pixels, points on the target's positive side keep their place within a
  // pixel exactly, so the rasteriser covers and samples the same pixels.
  if (minX < 0 || minY < 0 || maxX > 8192 || maxY > 8192) return false;
  const int left = static_cast<int>(std::floor(minX));
  const int top = static_cast<int>(std::floor(minY));
  const int width = static_cast<int>(std::ceil(maxX)) - left + 1;
  const int height = static_cast<int>(std::ceil(maxY)) - top + 1;
  std::string key;
  key.reserve(16 + vertices.size() * 16 + indices.size() * sizeof(int));
  AppendBytes(key, texture.serial);
  for (SDL_Vertex& v : vertices) {
    v.position.x -= static_cast<float>(left);
    v.position.y -= static_cast<float>(top);
    v.color = SDL_Color{255, 255, 255, 255};
    AppendBytes(key, v.position);
    AppendBytes(key, v.tex_coord);
  }
  key.append(reinterpret_cast<const char*>(indices.data()), indices.size() * sizeof(int));
  const CachedTexture* turned = Prepared(std::move(key), width, height, [&] {
    SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, texture.texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
    SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_BLEND);
  }, sizeof(texture.serial), true);  // a picture turning leaves its last angle behind
  if (turned == nullptr) return false;
  const SDL_FRect dst{static_cast<float>(left), static_cast<float>(top), static_cast<float>(width),
                      static_cast<float>(height)};
  return OwnCopy(*turned, SDL_Rect{0, 0, width, height}, dst, tint, true);
}

bool SdlRenderer::OwnScaledCopy(const CachedTexture& texture, const SDL_Rect& src, const SDL_FRect& dst,
                                SDL_Color tint) {
  if (direct_ == nullptr || texture.texture == nullptr) return false;
  SDL_Rect to;
  if (!WholePixels(dst, to) || to.w <= 0 || to.h <= 0) return false;
  // Inside the list's own mask; an area drawn again cuts it exactly, as our loop clips.
  if (masked_ && (to.x < mask_.x || to.y < mask_.y || to.x + to.w > mask_.x + mask_.w || to.y + to.h > mask_.y + mask_.h)) {
    return false;
  }
  // Only the part on the surface is stretched (a backdrop may reach far past the screen), the
  // same part in every frame that draws it.
  const SDL_Rect surface{0, 0, direct_->w, direct_->h};
  SDL_Rect crop;
  if (!SDL_IntersectRect(&to, &surface, &crop)) return true;
  if (crop.w > kMaxPictureSide || crop.h > kMaxPictureSide) return false;
  std::string key = "z:";
  AppendBytes(key, texture.serial);
  AppendBytes(key, src);
  AppendBytes(key, to.w);
  AppendBytes(key, to.h);
  const SDL_Rect at{to.x - crop.x, to.y - crop.y, to.w, to.h};
  AppendBytes(key, at);
  AppendBytes(key, crop.w);
  AppendBytes(key, crop.h);
  // From the picture's texels only the part on the surface is stretched, as SDL's stretch of
  // all of it would have it; SDL itself makes the whole stretched picture first.
  const uint32_t* texels = texture.Texels();
  if (texels != nullptr && (to.w != src.w || to.h != src.h) && src.x >= 0 && src.y >= 0 &&
      src.x + src.w <= texture.width && src.y + src.h <= texture.height) {
    bool stretchedHere = false;
    const CachedTexture* part = Made(key, crop.w, crop.h, [&](uint32_t* into) {
      stretchedHere = render_detail::StretchLinearPart(texels + static_cast<ptrdiff_t>(src.y) * texture.width + src.x,
                                                       texture.width, src.w, src.h, to.w, to.h, crop.x - to.x,
                                                       crop.y - to.y, crop.w, crop.h, into);
      return stretchedHere;
    }, 2 + sizeof(texture.serial));
    if (part != nullptr) {
      const SDL_FRect shown{static_cast<float>(crop.x), static_cast<float>(crop.y), static_cast<float>(crop.w),
                            static_cast<float>(crop.h)};
      return OwnCopy(*part, SDL_Rect{0, 0, crop.w, crop.h}, shown, tint);
    }
  }
  const CachedTexture* stretched = Prepared(std::move(key), crop.w, crop.h, [&] {
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(texture.texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture.texture, &a);
    SDL_SetTextureColorMod(texture.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture.texture, 255);
    SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, texture.texture, &src, &at);
    SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture.texture, r, g, b);
    SDL_SetTextureAlphaMod(texture.texture, a);
  });
  const SDL_FRect shown{static_cast<float>(crop.x), static_cast<float>(crop.y), static_cast<float>(crop.w),
                        static_cast<float>(crop.h)};
  return stretched != nullptr && OwnCopy(*stretched, SDL_Rect{0, 0, crop.w, crop.h}, shown, tint);
}

template <class Write>
const SdlRenderer::CachedTexture* SdlRenderer::Made(const std::string& key, int width, int height, const Write& write,
                                                    size_t family) {
  Used(true, key);
  auto it = prepared_.find(key);
  if (it == prepared_.end()) {
    if (family > 0 && KeptBytes() + static_cast<size_t>(width) * static_cast<size_t>(height) * 4 > keptLimit_) {
      const std::string_view from(key.data(), std::min(family, key.size()));
      std::erase_if(prepared_, [&](const auto& entry) {
        return entry.second.lastUsed < frame_ && std::string_view(entry.first).starts_with(from);
      });
    }
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (!write(pixels.data())) return nullptr;
    CachedTexture made;
    made.width = width;
    made.height = height;
    made.owned = std::move(pixels);
    it = prepared_.emplace(key, std::move(made)).first;
    ++stats_.loopPictures;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

template <class Draw>
const SdlRenderer::CachedTexture* SdlRenderer::Prepared(std::string key, int width, int height, const Draw& draw,
                                                        size_t family, bool roomy) {
  return Made(key, width, height, [&](uint32_t* into) {
    // Triangles come out the same on a larger target clipped to the picture: a turning picture
    // is rasterised on one kept target instead of a new one every frame.
    SDL_Texture* scratch = nullptr;
    if (roomy) {
      if (scratch_ == nullptr || scratchWidth_ < width || scratchHeight_ < height) {
        if (scratch_ != nullptr) SDL_DestroyTexture(scratch_);
        scratchWidth_ = std::max(scratchWidth_, width);
        scratchHeight_ = std::max(scratchHeight_, height);
        scratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, scratchWidth_,
                                     scratchHeight_);
        if (scratch_ == nullptr) scratchWidth_ = scratchHeight_ = 0;
      }
      scratch = scratch_;
    } else {
      scratch = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    }
    if (scratch == nullptr) return false;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    bool ok = SDL_SetRenderTarget(renderer_, scratch) == 0;
    if (ok) {
      const SDL_Rect part{0, 0, width, height};
      SDL_RenderSetClipRect(renderer_, &part);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
      SDL_RenderFillRect(renderer_, &part);
      draw();
      ok = SDL_RenderReadPixels(renderer_, &part, SDL_PIXELFORMAT_ARGB8888, into, width * 4) == 0;
      SDL_RenderSetClipRect(renderer_, nullptr);
      SDL_SetRenderTarget(renderer_, previous);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      ApplyClip();
    }
    if (!roomy) SDL_DestroyTexture(scratch);
    return ok;
  }, family);
}

void SdlRenderer::Fill(const SDL_FRect& rect, SDL_Color color) {
  SDL_Rect whole;
  if (direct_ != nullptr && color.a > 0 && WholePixels(rect, whole)) {
    // A fill in our own loop; SDL covers at least one pixel each way.
    whole.w = std::max(whole.w, 1);
    whole.h = std::max(whole.h, 1);
    if (color.a == 255) NoteOpaque(whole);
    const SDL_Rect area = OwnArea();
    SDL_Rect shown;
    if (SDL_IntersectRect(&whole, &area, &shown)) {
      SDL_RenderFlush(renderer_);
      const int pitch = direct_->pitch / 4;
      uint32_t* target = static_cast<uint32_t*>(direct_->pixels) + static_cast<ptrdiff_t>(shown.y) * pitch + shown.x;
      if (color.a == 255) {
        // Blending an opaque colour leaves that colour.
        render_detail::FillSolid(target, pitch, shown.w, shown.h, render_detail::ArgbPixel({color.r, color.g, color.b, 255}));
      } else {
        render_detail::BlendFill(target, pitch, shown.w, shown.h, {color.r, color.g, color.b, color.a});
      }
      ++stats_.ownLoops;
    }
    return;
  }
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  // Blending an opaque colour leaves that colour: it is written without the blend.
  if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRectF(renderer_, &rect);
  if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::DrawSprite(const SpriteCommand& c, float alpha) {
  if (!Finite(c.rect) || c.rect.w <= 0 || c.rect.h <= 0) return;
  const SpriteLook& info = Look(c.sprite);
  RectF rect = c.rect;
  if (c.preserveAspect && info.width > 0 && info.height > 0) {
    const float aspect = static_cast<float>(info.width) / static_cast<float>(info.height);
    if (rect.w / rect.h > aspect) {
      const float w = rect.h * aspect;
      rect.x += (rect.w - w) * 0.5f;
      rect.w = w;
    } else {
      const float h = rect.w / aspect;
      rect.y += (rect.h - h) * 0.5f;
      rect.h = h;
    }
  }
  const std::string& name = PaintName(c.sprite, info);

  // Local quads (pixels from the rect's top-left) with their texture coordinates.
  struct Corner {
    float x, y, u, v;
  };
  std::vector<Corner> corners;
  std::vector<int> indices;
  auto quad = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
    const int base = static_cast<int>(corners.size());
    corners.push_back({x0, y0, u0, v0});
    corners.push_back({x1, y0, u1, v0});
    corners.push_back({x1, y1, u1, v1});
    corners.push_back({x0, y1, u0, v1});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  };

  const CachedTexture* texture = nullptr;
  if (c.type == ImageType::Sliced) {
    Borders native = info.border;
    if (native.IsZero()) {
      const float q = static_cast<float>(std::min(info.width, info.height)) * 0.25f;
      native = {q, q, q, q};
    }
    Borders dest = c.border.IsZero() ? native : c.border;
    // The picture is painted at the scale where its own border is as wide as the one shown.
    float k = 0;
    const float pairs[4][2] = {{dest.left, native.left}, {dest.bottom, native.bottom},
                               {dest.right, native.right}, {dest.top, native.top}};
    for (const auto& p : pairs) {
      if (p[1] > 0) k = std::max(k, p[0] / p[1]);
    }
    k = std::clamp(std::ceil(std::max(k, 0.125f) * 8) / 8, 0.125f, 16.0f);
    const int sw = Side(static_cast<float>(info.width) * k);
    const int sh = Side(static_cast<float>(info.height) * k);
    texture = Picture(name, sw, sh);
    // Borders wider than the rect shrink in proportion, as they would on a device.
    const float sx = dest.left + dest.right > rect.w ? rect.w / (dest.left + dest.right) : 1;
    const float sy = dest.top + dest.bottom > rect.h ? rect.h / (dest.top + dest.bottom) : 1;
    const float xs[4] = {0, dest.left * sx, rect.w - dest.right * sx, rect.w};
    const float ys[4] = {0, dest.top * sy, rect.h - dest.bottom * sy, rect.h};
    const float us[4] = {0, native.left * k / sw, 1 - native.right * k / sw, 1};
    const float vs[4] = {0, native.top * k / sh, 1 - native.bottom * k / sh, 1};
    for (int j = 0; j < 3; ++j) {
      for (int i = 0; i < 3; ++i) {
        if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
        quad(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1]);
      }
    }
  } else {
    texture = Picture(name, Side(rect.w), Side(rect.h));
    if (c.type == ImageType::Filled) {
      const std::vector<UnitPoint> shape =
          FillShape(c.fillMethod, c.fillAmount, c.fillOrigin, c.fillClockwise);
      if (shape.empty()) return;
      for (UnitPoint p : shape) corners.push_back({p.x * rect.w, (1 - p.y) * rect.h, p.x, 1 - p.y});
      const bool isQuad = c.fillMethod == FillMethod::Horizontal || c.fillMethod == FillMethod::Vertical;
      if (isQuad) {
        indices = {0, 1, 2, 0, 2, 3};
      } else {
        for (int i = 1; i + 1 < static_cast<int>(shape.size()); ++i) {
          indices.insert(indices.end(), {0, i, i + 1});
        }
      }
    } else {
      quad(0, 0, rect.w, rect.h, 0, 0, 1, 1);
    }
  }
  if (texture == nullptr) return;

  // Unrotated quads go through the renderer's copy path, which the software renderer blits
  // far faster than it rasterises triangles.
  const bool axisAligned = !std::isfinite(c.rotation) || std::fmod(c.rotation, 360.0f) == 0;
  if (axisAligned && c.type != ImageType::Filled) {
    const SDL_Color tint = ToSdl(c.color, alpha);
    SDL_SetTextureColorMod(texture->texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture->texture, tint.a);
    const auto flip = static_cast<SDL_RendererFlip>((c.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                                    (c.flipY ? SDL_FLIP_VERTICAL : 0));
    const float tw = static_cast<float>(texture->width);
    const float th = static_cast<float>(texture->height);
    // A sliced picture is composed at its shown size once and then copied whole each frame,
    // which costs one unscaled blit instead of nine stretched ones.
    if (c.type == ImageType::Sliced && corners.size() > 4) {
      const int width = Side(rect.w);
      const int height = Side(rect.h);
      std::vector<Slice> slices;
      std::string key = "9:" + name + '\0';
      for (size_t q = 0; q + 3 < corners.size(); q += 4) {
        const Corner& a = corners[q];
        const Corner& b = corners[q + 2];
        Slice slice;
        slice.src = {static_cast<int>(std::lround(a.u * tw)), static_cast<int>(std::lround(a.v * th)),
                     static_cast<int>(std::lround((b.u - a.u) * tw)),
                     static_cast<int>(std::lround((b.v - a.v) * th))};
        const int x0 = static_cast<int>(std::lround(a.x));
        const int y0 = static_cast<int>(std::lround(a.y));
        slice.dst = {x0, y0, static_cast<int>(std::lround(b.x)) - x0,
                     static_cast<int>(std::lround(b.y)) - y0};
        if (slice.src.w <= 0 || slice.src.h <= 0 || slice.dst.w <= 0 || slice.dst.h <= 0) continue;
        AppendBytes(key, slice.src);
        AppendBytes(key, slice.dst);
        slices.push_back(slice);
      }
      if (const CachedTexture* whole = Composed(key, texture->texture, width, height, slices)) {
        SDL_SetTextureColorMod(whole->texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(whole->texture, tint.a);
        const SDL_FRect dst{std::round(rect.x), std::round(rect.y), static_cast<float>(width),
                            static_cast<float>(height)};
        if (flip == SDL_FLIP_NONE && OwnCopy(*whole, SDL_Rect{0, 0, width, height}, dst, tint)) return;
        sensitive_ = sensitive_ || flip != SDL_FLIP_NONE;
        SDL_RenderCopyExF(renderer_, whole->texture, nullptr, &dst, 0, nullptr, flip);
        return;
      }
    }
    // A plain white picture copied whole at its own size, tinted, is a fill with the tint
    // (the software renderer fills in a fraction of the time it blends a copy; the pixels
    // come out the same).
    if (texture->plainWhite && c.type == ImageType::Simple && corners.size() == 4 && IsWhole(rect) &&
        texture->width == static_cast<int>(rect.w) && texture->height == static_cast<int>(rect.h)) {
      Fill(SDL_FRect{rect.x, rect.y, rect.w, rect.h}, tint);
      return;
    }
    for (size_t q = 0; q + 3 < corners.size(); q += 4) {
      const Corner& a = corners[q];
      const Corner& b = corners[q + 2];
      // A mirrored picture shows its slices mirrored too: the quad moves to the other side.
      const float x0 = c.flipX ? rect.w - b.x : a.x;
      const float y0 = c.flipY ? rect.h - b.y : a.y;
      const SDL_Rect src{static_cast<int>(std::lround(a.u * tw)), static_cast<int>(std::lround(a.v * th)),
                         static_cast<int>(std::lround((b.u - a.u) * tw)),
                         static_cast<int>(std::lround((b.v - a.v) * th))};
      if (src.w <= 0 || src.h <= 0) continue;
      // Slice edges land on whole pixels, so neighbouring slices meet without a seam.
      const float left = std::round(rect.x + x0);
      const float top = std::round(rect.y + y0);
      const SDL_FRect dst{left, top, std::round(rect.x + x0 + (b.x - a.x)) - left,
                          std::round(rect.y + y0 + (b.y - a.y)) - top};
      if (dst.w <= 0 || dst.h <= 0) continue;
      if (flip == SDL_FLIP_NONE && (OwnCopy(*texture, src, dst, tint) || OwnScaledCopy(*texture, src, dst, tint))) continue;
      // SDL stretches a clipped copy in parts: a narrower clip moves its samples.
      sensitive_ = sensitive_ || flip != SDL_FLIP_NONE || static_cast<int>(dst.w) != src.w || static_cast<int>(dst.h) != src.h;
      SDL_RenderCopyExF(renderer_, texture->texture, &src, &dst, 0, nullptr, flip);
    }
    SDL_SetTextureColorMod(texture->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture->texture, 255);
    return;
  }

  const float angle = std::isfinite(c.rotation) ? c.rotation * kPi / 180 : 0;
  const float cs = std::cos(angle);
  const float sn = std::sin(angle);
  const float px = c.pivot.x * rect.w;
  const float py = c.pivot.y * rect.h;
  const SDL_Color color = ToSdl(c.color, alpha);
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(corners.size());
  for (const Corner& k : corners) {
    const float dx = k.x - px;
    const float dy = k.y - py;
    SDL_Vertex v;
    v.position = {rect.x + px + dx * cs - dy * sn, rect.y + py + dx * sn + dy * cs};
    v.color = color;
    v.tex_coord = {c.flipX ? 1 - k.u : k.u, c.flipY ? 1 - k.v : k.v};
    vertices.push_back(v);
  }
  if (OwnTurnedCopy(*texture, vertices, indices, color)) return;
  Submit(texture->texture, vertices, indices);
}

const SdlRenderer::CachedTexture* SdlRenderer::TextTexture(void* fontHandle, const std::string& text,
                                                           int outline) {
  auto* font = static_cast<TTF_Font*>(fontHandle);
  std::string key = "t:";
  key += std::to_string(reinterpret_cast<uintptr_t>(font));
  key += ':';
  key += std::to_string(outline);
  key += ':';
  key += text;
  Used(false, key);
  if (auto it = textures_.find(key); it != textures_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  if (outline > 0) TTF_SetFontOutline(font, outline);
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (outline > 0) TTF_SetFontOutline(font, 0);
  if (surface == nullptr) return nullptr;
  const int w = surface->w;
  const int h = surface->h;
  SDL_Texture* texture = nullptr;
  // On the own surface the run is held once, in a texture our copy loop reads in place, with
  // the texels as SDL would have taken them (the glyphs come as ARGB words).
  const uint32_t* texels = nullptr;
  if (sharedTexels_ && surface->format->format == SDL_PIXELFORMAT_ARGB8888 && SDL_LockSurface(surface) == 0) {
    texture = MakeTexture(w, h, [&](uint32_t* into) {
      for (int row = 0; row < h; ++row) {
        const auto* line = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(row) * surface->pitch;
        std::memcpy(into + static_cast<size_t>(row) * static_cast<size_t>(w), line, static_cast<size_t>(w) * 4);
      }
    }, texels);
    SDL_UnlockSurface(surface);
  } else {
    texture = SDL_CreateTextureFromSurface(renderer_, surface);
  }
  SDL_FreeSurface(surface);
  if (texture == nullptr) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  ++stats_.textureUploads;
  CachedTexture& entry = textures_[key];
  entry = {texture, w, h, frame_};
  entry.serial = ++serials_;
  entry.texels = texels;
  return &entry;
}

void SdlRenderer::DrawText(const TextCommand& c, float alpha) {
  if (c.text.empty() || !Finite(c.rect)) return;
  const TextLayout& layout = Layout(c);
  float y = c.rect.y;
  if (c.vAlign == VAlign::Middle) y += (c.rect.h - layout.height) * 0.5f;
  if (c.vAlign == VAlign::Bottom) y += c.rect.h - layout.height;
  const int outline = c.outlineWidth > 0 ? std::clamp(static_cast<int>(std::lround(c.outlineWidth)), 1, 16) : 0;

  for (const TextLine& line : layout.lines) {
    float x = c.rect.x;
    if (c.hAlign == HAlign::Center) x += (c.rect.w - line.width) * 0.5f;
    if (c.hAlign == HAlign::Right) x += c.rect.w - line.width;
    for (const TextSpan& span : line.spans) {
      const int size = PixelSize(span.size);
      TTF_Font* primary = FontCache::Instance().Get(c.font, size, span.bold, span.italic);
      for (const auto& run : FontCache::Instance().SplitByFont(span.text, primary, size, span.bold, span.italic)) {
        if (run.font == nullptr) continue;
        const float top = y + line.ascent - static_cast<float>(TTF_FontAscent(run.font));
        int advance = 0;
        int unusedHeight = 0;
        TTF_SizeUTF8(run.font, run.text.c_str(), &advance, &unusedHeight);
        // The outline goes under the glyphs, grown by its width on every side.
        if (outline > 0) {
          if (const CachedTexture* t = TextTexture(run.font, run.text, outline)) {
            const SDL_Color oc = ToSdl(c.outlineColor, alpha);
            SDL_SetTextureColorMod(t->texture, oc.r, oc.g, oc.b);
            SDL_SetTextureAlphaMod(t->texture, oc.a);
            const SDL_FRect dst{x - static_cast<float>(outline), top - static_cast<float>(outline),
                                static_cast<float>(t->width), static_cast<float>(t->height)};
            if (!OwnCopy(*t, SDL_Rect{0, 0, t->width, t->height}, dst, oc)) SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
          }
        }
        if (const CachedTexture* t = TextTexture(run.font, run.text, 0)) {
          const SDL_Color sc = ToSdl(span.color, alpha);
          SDL_SetTextureColorMod(t->texture, sc.r, sc.g, sc.b);
          SDL_SetTextureAlphaMod(t->texture, sc.a);
          const SDL_FRect dst{x, top, static_cast<float>(t->width), static_cast<float>(t->height)};
          if (!OwnCopy(*t, SDL_Rect{0, 0, t->width, t->height}, dst, sc)) SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
        }
        x += static_cast<float>(advance);
      }
    }
    y += line.height * std::max(0.0f, c.lineSpacing);
  }
}

void SdlRenderer::DrawLine(const LineCommand& c, float alpha) {
  const size_t n = c.points.size();
  if (n < 2) return;
  auto widthAt = [&](size_t i) {
    if (c.widths.empty()) return 1.0f;
    const float w = c.widths.size() == n ? c.widths[i] : c.widths[0];
    return std::isfinite(w) ? std::max(0.0f, w) : 0.0f;
  };
  auto colorAt = [&](size_t i) {
    if (c.colors.empty()) return ToSdl(Color::White(), alpha);
    return ToSdl(c.colors.size() == n ? c.colors[i] : c.colors[0], alpha);
  };
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  auto vertex = [&](float x, float y, SDL_Color color) {
    SDL_Vertex v;
    v.position = {x, y};
    v.color = color;
    v.tex_coord = {0, 0};
    vertices.push_back(v);
    return static_cast<int>(vertices.size()) - 1;
  };
  const size_t segments = c.loop ? n : n - 1;
  for (size_t s = 0; s < segments; ++s) {
    const size_t i = s;
    const size_t j = (s + 1) % n;
    const Point2 a = c.points[i];
    const Point2 b = c.points[j];
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (!(len > 1e-6f) || !std::isfinite(len)) continue;
    const float nx = -dy / len;
    const float ny = dx / len;
    const float ha = widthAt(i) * 0.5f;
    const float hb = widthAt(j) * 0.5f;
    const int v0 = vertex(a.x + nx * ha, a.y + ny * ha, colorAt(i));
    const int v1 = vertex(a.x - nx * ha, a.y - ny * ha, colorAt(i));
    const int v2 = vertex(b.x - nx * hb, b.y - ny * hb, colorAt(j));
    const int v3 = vertex(b.x + nx * hb, b.y + ny * hb, colorAt(j));
    indices.insert(indices.end(), {v0, v1, v2, v0, v2, v3});
  }
  if (c.roundJoins) {
    const size_t first = c.loop ? 0 : 1;
    const size_t last = c.loop ? n : n - 1;
    for (size_t i = first; i < last; ++i) {
      const float r = widthAt(i) * 0.5f;
      if (r < 1.0f) continue;
      const SDL_Color color = colorAt(i);
      const int center = vertex(c.points[i].x, c.points[i].y, color);
      constexpr int kSteps = 12;
      for (int k = 0; k <= kSteps; ++k) {
        const float angle = static_cast<float>(k) * 2 * kPi / kSteps;
        vertex(c.points[i].x + r * std::cos(angle), c.points[i].y + r * std::sin(angle), color);
        if (k > 0) indices.insert(indices.end(), {center, center + k, center + k + 1});
      }
    }
  }
  Submit(nullptr, vertices, indices);
}

void SdlRenderer::DrawMesh(const MeshCommand& c, float alpha) {
  const size_t n = c.vertices.size();
  if (n < 3) return;
  const CachedTexture* texture = nullptr;
  if (!c.sprite.empty()) {
    float minX = c.vertices[0].x, minY = c.vertices[0].y, maxX = minX, maxY = minY;
    for (Point2 p : c.vertices) {
      minX = std::min(minX, p.x);
      minY = std::min(minY, p.y);
      maxX = std::max(maxX, p.x);
      maxY = std::max(maxY, p.y);
    }
    const std::string& name = PaintName(c.sprite, Look(c.sprite));
    texture = Picture(name, Side(std::min(maxX - minX, 1024.0f)), Side(std::min(maxY - minY, 1024.0f)));
  }
  std::vector<SDL_Vertex> vertices(n);
  for (size_t i = 0; i < n; ++i) {
    vertices[i].position = {c.vertices[i].x, c.vertices[i].y};
    const Color color = c.colors.empty() ? Color::White()
                        : c.colors.size() == n ? c.colors[i] : c.colors[0];
    vertices[i].color = ToSdl(color, alpha);
    vertices[i].tex_coord = i < c.uv.size() ? SDL_FPoint{c.uv[i].x, c.uv[i].y} : SDL_FPoint{0, 0};
  }
  // Triangles that name a vertex the mesh does not have are dropped rather than read.
  std::vector<int> indices;
  indices.reserve(c.indices.size());
  for (size_t t = 0; t + 2 < c.indices.size(); t += 3) {
    bool valid = true;
    for (size_t k = 0; k < 3; ++k) {
      valid = valid && c.indices[t + k] >= 0 && static_cast<size_t>(c.indices[t + k]) < n;
    }
    if (valid) indices.insert(indices.end(), c.indices.begin() + static_cast<ptrdiff_t>(t),
                              c.indices.begin() + static_cast<ptrdiff_t>(t + 3));
  }
  if (c.indices.empty()) {
    for (size_t i = 0; i + 2 < n; i += 3) {
      indices.insert(indices.end(), {static_cast<int>(i), static_cast<int>(i + 1), static_cast<int>(i + 2)});
    }
  }
  if (indices.empty()) return;
  Submit(texture != nullptr ? texture->texture : nullptr, vertices, indices);
}

// ---- OffscreenTarget ----

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height) { return Over(nullptr, width, height, 0); }

std::unique_ptr<OffscreenTarget> OffscreenTarget::Over(void* pixels, int width, int height, int pitch) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    Log::Errorf("render: no offscreen target of {}x{} pixels", width, height);
    return nullptr;
  }
  std::unique_ptr<OffscreenTarget> target(new OffscreenTarget);
  target->width_ = width;
  target->height_ = height;
  target->surface_ = pixels != nullptr
                         ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888)
                         : SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (target->surface_ == nullptr) {
    Log::Errorf("render: cannot make an offscreen surface: {}", SDL_GetError());
    return nullptr;
  }
  target->native_ = SDL_CreateSoftwareRenderer(target->surface_);
  if (target->native_ == nullptr) {
    Log::Errorf("render: cannot make the software renderer: {}", SDL_GetError());
    return nullptr;
  }
  target->renderer_ = std::make_unique<SdlRenderer>(target->native_);
  target->renderer_->SetOwnSurface(target->surface_);
  return target;
}

OffscreenTarget::~OffscreenTarget() {
  renderer_.reset();
  if (native_ != nullptr) SDL_DestroyRenderer(native_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

// ---- RenderTexture ----

RenderTexture::RenderTexture(SdlRenderer& renderer, int width, int height)
    : renderer_(renderer), width_(width), height_(height) {
  if (width > 0 && height > 0) {
    texture_ = SDL_CreateTexture(renderer.Native(), SDL_PIXELFORMAT_RGBA32,
                                 SDL_TEXTUREACCESS_TARGET, width, height);
  }
  if (texture_ == nullptr) {
    Log::Errorf("render: cannot make a {}x{} render texture: {}", width, height, SDL_GetError());
  }
}

RenderTexture::~RenderTexture() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

Image RenderTexture::Capture(const DrawList& list) {
  if (texture_ == nullptr) return {};
  SDL_Renderer* native = renderer_.Native();
  SDL_Texture* previous = SDL_GetRenderTarget(native);
  if (SDL_SetRenderTarget(native, texture_) != 0) {
    Log::Errorf("render: cannot draw into the render texture: {}", SDL_GetError());
    return {};
  }
  renderer_.Render(list);
  Image image(width_, height_);
  const SDL_Rect all{0, 0, width_, height_};
  const bool ok = SDL_RenderReadPixels(native, &all, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                                       width_ * 4) == 0;
  SDL_SetRenderTarget(native, previous);
  if (!ok) {
    Log::Errorf("render: cannot read the render texture: {}", SDL_GetError());
    return {};
  }
  return image;
}

Image RenderToImage(const DrawList& list, int width, int height) {
  auto target = OffscreenTarget::Create(width, height);
  if (!target) return {};
  target->Render(list);
  return target->ReadPixels();
}

}  // namespace engine
