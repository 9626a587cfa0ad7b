// The SDL2 back end of draw lists: one renderer that executes a DrawList on any SDL target
// (a window, an offscreen surface, a render texture), so a window and a headless screenshot
// go through the same code.
//
// Pictures and text runs are turned into textures on first use and kept while they are used;
// a texture not drawn for a few seconds of frames is freed, and what is kept is held under a
// budget of bytes: past it, the pictures drawn longest ago go first. A frame drawn only where
// it changed uses every picture its list still shows, also those of the commands it did not
// draw again: a long run of such frames drops none of them. On a surface of its own
// each picture is held once: our pixel loops read the software renderer's texture in place.
//
// A renderer over a surface of its own can also draw only what changed since the frame it
// drew last (RenderChanges): the two lists are compared command by command, and the screen
// areas of the commands that differ are cleared and drawn again, every command clipped to
// them. The pixels are those a full drawing of the list gives. What a command drawn before
// covers with opaque pixels is kept with it, and what lies wholly under later opaque drawing
// (the clear under a backdrop, a screen under a dialog's panel) is not drawn at all.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/blend.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/text.h"

namespace engine {

class SdlRenderer {
 public:
  // Draws through `renderer`, which the caller keeps alive for the lifetime of this object.
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Clears the current target to the list's clear colour, then draws the commands in order.
  void Render(const DrawList& list);
  // Draws over the last frame this renderer drew on its own surface the areas where `list`
  // draws differently, and returns them (in the surface's pixels, not overlapping). The first
  // frame, a frame after Invalidate, a new clear colour or a change over most of the screen is
  // drawn whole (one area, the whole surface). Needs an own surface; without one it draws the
  // list whole.
  std::vector<SDL_Rect> RenderChanges(const DrawList& list);
  // Forgets the last frame's pixels: the next RenderChanges draws everything (what was learnt
  // of its commands, such as where they are opaque, is kept).
  void Invalidate() { hasLast_ = false; }
  // The pixels of the current target (its full output size).
  Image ReadPixels() const;

  SDL_Renderer* Native() const { return renderer_; }

  // Names the surface `renderer` draws on when it is a software renderer over a surface of
  // ours (nullptr: unknown). Translucent fills and tinted copies on it are then written by
  // our own pixel loops (engine/render/blend.h), which give SDL's pixels far faster; drawing
  // into a texture still goes through SDL.
  void SetOwnSurface(SDL_Surface* surface);

  struct Stats {
    int commands = 0;       // drawn in the last Render
    int textures = 0;       // cached now
    int textureUploads = 0; // made in the last Render
    int loopPictures = 0;   // made in the last Render for our own loops alone (stretched, turned)
    int ownLoops = 0;       // fills and copies of the last Render written by our own loops
    size_t keptBytes = 0;   // held by the kept pictures now (texels, once each, and runs)
  };
  // The last Render's figures, and what the kept pictures hold now.
  Stats LastStats() const;
  // Frees every cached texture (after the font table or the sprite registry changed).
  void ClearCache();
  // The most the kept pictures may hold; past it the ones drawn longest ago are dropped, but
  // never one the last frame drew.
  void SetKeptBytesLimit(size_t bytes) { keptLimit_ = bytes; }
  static constexpr size_t kDefaultKeptBytes = size_t{24} << 20;

 private:
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    uint64_t lastUsed = 0;
    // Every pixel opaque white: a tinted copy of it is a fill with the tint.
    bool plainWhite = false;
    // The texels as ARGB words in rows of `width`, for our own copy loop (null: drawn by SDL
    // only; only there when the renderer has an own surface). A picture is held once: these
    // are the texture's own memory (on the software renderer a streaming texture is a surface
    // in memory), or `owned` for a picture made for our loop alone, with no texture.
    const uint32_t* texels = nullptr;
    std::vector<uint32_t> owned;
    const uint32_t* Texels() const { return owned.empty() ? texels : owned.data(); }
    // Tells this picture from every other one made by the renderer, also from one that later
    // gets the same SDL texture address: what is made from a picture is kept under it.
    uint64_t serial = 0;
    // The texels cut into runs, made on the second copy by our own loop.
    mutable render_detail::TexelRuns runs;
    mutable int copies = 0;
    // A rectangle of opaque texels, found on the first copy by our own loop.
    mutable bool coreKnown = false;
    mutable render_detail::TexelRect core;
  };
  struct Vertex {
    float x, y, u, v;
    SDL_Color color;
  };

  void DrawRect(const RectCommand& c, float alpha);
  // Fills `rect` with `color`, blended unless it is opaque.
  void Fill(const SDL_FRect& rect, SDL_Color color);
  void DrawSprite(const SpriteCommand& c, float alpha);
  void DrawText(const TextCommand& c, float alpha);
  void DrawLine(const LineCommand& c, float alpha);
  void DrawMesh(const MeshCommand& c, float alpha);
  // A copy of `src` of the picture to `dst` tinted by `tint` and blended, written by our own
  // loop into the own surface; false (nothing drawn) where SDL has to draw it. SDL blends an
  // untinted copy with another rounding, which our loop follows; `untintedToo` says the copy
  // stands for a drawing that rounds like a tinted one even then.
  bool OwnCopy(const CachedTexture& texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color tint,
               bool untintedToo = false);
  // A turned picture (triangles with texture coordinates) drawn as SDL rasterises it, but
  // rasterised once, untinted and unblended, into a picture of its own that is then blended
  // with our copy loop; kept while it is drawn every frame. False where SDL has to draw it.
  bool OwnTurnedCopy(const CachedTexture& texture, std::vector<SDL_Vertex> vertices,
                     const std::vector<int>& indices, SDL_Color tint);
  // The same triangles rasterised by our own loop straight onto the own surface, tinted and
  // blended pixel by pixel, with nothing kept; false (nothing drawn) where that loop would not
  // give SDL's pixels and OwnTurnedCopy's own way has to.
  bool OwnTriangles(const CachedTexture& texture, const std::vector<SDL_Vertex>& vertices,
                    const std::vector<int>& indices, SDL_Color tint);
  // A picture stretched to `dst` the same way: SDL stretches it once, unblended, and our loop
  // blends the result. Only for a copy that lies wholly inside its mask (SDL scales a clipped
  // copy in parts); of one that reaches past the surface only the part on it is stretched.
  // False where SDL has to draw it.
  bool OwnScaledCopy(const CachedTexture& texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color tint);
  // The picture of `key`, drawn by `draw` into a clear `width` x `height` target without
  // blending when it is not kept yet; nothing when SDL cannot make it. `family` as for Made.
  template <class Draw>
  // With `roomy` it is drawn on a kept target that may be larger (only for drawing that comes
  // out the same on any target, such as triangles).
  const CachedTexture* Prepared(std::string key, int width, int height, const Draw& draw, size_t family = 0,
                                bool roomy = false);
  // The picture of `key` made for our loop alone, its texels written by `write` (false: it
  // cannot, and nothing is kept) when it is not kept yet. The first `family` bytes of the key
  // name what it is made from: past the budget, the others made from that and not drawn this
  // frame go first (a backdrop that moves leaves its last placement behind).
  template <class Write>
  const CachedTexture* Made(const std::string& key, int width, int height, const Write& write, size_t family = 0);
  // The part of the own surface that drawing may touch now (the clip, within the surface).
  SDL_Rect OwnArea() const;
  // The part of the own surface inside the command's own mask (the area redrawn aside).
  SDL_Rect MaskArea() const;
  void Submit(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
              const std::vector<int>& indices);

  // What drawing needs of a sprite's description, resolved once per name and kept until the
  // registry changes.
  struct SpriteLook {
    int width = 0;
    int height = 0;
    Borders border;
    bool known = false;
  };
  const SpriteLook& Look(const std::string& sprite);
  // The name a sprite is painted with: its own, or the placeholder's when it is unknown.
  static const std::string& PaintName(const std::string& sprite, const SpriteLook& look);

  const CachedTexture* Picture(const std::string& sprite, int width, int height);
  // A texture of `width` x `height` whose ARGB texels `fill` writes (rows of `width` words).
  // Where our loops read texels, they read these in place: `texels` is set to them.
  template <class Write>
  SDL_Texture* MakeTexture(int width, int height, const Write& fill, const uint32_t*& texels);
  // The bytes a kept picture holds.
  static size_t BytesOf(const CachedTexture& picture);
  size_t KeptBytes() const;
  // The picture of `key` made by `paint`, which paints `width` x `height` RGBA bytes laid out as
  // an Image's into clear memory.
  template <class Paint>
  const CachedTexture* Upload(const std::string& key, int width, int height, const Paint& paint);
  const CachedTexture* TextTexture(void* font, const std::string& text, int outline);
  // A 9-sliced picture composed once at its shown size, so that each frame copies it whole.
  struct Slice {
    SDL_Rect src;
    SDL_Rect dst;
  };
  const CachedTexture* Composed(const std::string& key, SDL_Texture* source, int width,
                                int height, const std::vector<Slice>& slices);
  // Per command of a frame drawn by RenderChanges, in drawing order: the pixels it may touch;
  // once it was drawn (`known`), whether SDL drew it in a way that another clip could change
  // (a stretched copy or triangles), so that an area cutting through it must take it whole,
  // and a rectangle it covers with opaque pixels whatever lies under it (within its mask).
  // And the pictures its drawing used (kept under `key` in prepared_ or textures_), which
  // each frame that still shows it uses too, drawn again or not; `usesFrame` is the frame that
  // drew it last.
  struct Use {
    bool prepared = false;
    std::string key;
  };
  struct Drawn {
    SDL_Rect reach{};
    bool known = false;
    bool clipSensitive = false;
    SDL_Rect opaque{};
    std::vector<Use> uses;
    uint64_t usesFrame = 0;
  };
  // Notes that the command being drawn used the picture of `key` (when its uses are recorded).
  void Used(bool prepared, const std::string& key);
  // Marks the pictures of `records` used in this frame.
  void MarkShown(const std::vector<Drawn>& records);
  void ApplyClip();
  // Draws one command (under clip_ when clipped_).
  void DrawCommandNow(const DrawCommand& command);
  // Leaves in pieces_ what of `bounds` no occluder of a command from `after` on covers (all of
  // it when that would take too many pieces).
  void Uncovered(const SDL_Rect& bounds, size_t after);
  // Keeps the largest opaque rectangle the command being drawn reports.
  void NoteOpaque(const SDL_Rect& rect);
  // The opaque texels of `texture` copied from `src` to `to`, within the mask.
  void NoteOpaqueCopy(const CachedTexture& texture, const SDL_Rect& src, const SDL_Rect& to);
  void Evict();
  // Drops the pictures drawn longest ago while the kept ones hold more than the limit.
  void Trim();
  // Clears the target (`area` of it, or all) and draws the commands of `sorted` that reach it,
  // clipped to it; keeps for each what changed drawing needs.
  void DrawFrame(const DrawList& list, const std::vector<const DrawCommand*>& sorted, const SDL_Rect* area,
                 std::vector<Drawn>* records);
  void BeginFrame();
  // The pixels a command may touch, clipped to its mask and the surface; empty for none.
  SDL_Rect Reach(const DrawCommand& command, const DrawList& list);
  // The mask of a command as a rect of whole pixels, or nothing when it has none.
  static bool MaskOf(const DrawCommand& command, const DrawList& list, SDL_Rect& mask);
  // The layout of a text command, kept while the same text is drawn the same way.
  const TextLayout& Layout(const TextCommand& c);

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, CachedTexture> textures_;
  struct CachedLayout {
    TextLayout layout;
    uint64_t lastUsed = 0;
  };
  std::unordered_map<std::string, CachedLayout> layouts_;
  std::unordered_map<std::string, SpriteLook> looks_;
  // Turned and stretched pictures made for our copy loop (see OwnTurnedCopy), kept while they
  // are drawn every frame.
  std::unordered_map<std::string, CachedTexture> prepared_;
  uint64_t looksGeneration_ = 0;
  uint64_t serials_ = 0;
  uint64_t frame_ = 0;
  // Prepared pictures were dropped since memory was last handed back to the system.
  bool trimPending_ = false;
  Stats stats_;
  bool clipped_ = false;
  SDL_Rect clip_{};
  // The list's own mask of the command being drawn (clip_ also holds the area redrawn).
  bool masked_ = false;
  SDL_Rect mask_{};
  // What the last frame drew, for RenderChanges (see Drawn).
  DrawList last_;
  std::vector<Drawn> drawn_;
  bool hasLast_ = false;
  int lastWidth_ = 0;
  int lastHeight_ = 0;
  // Set while a command draws through a path that a narrower clip changes.
  bool sensitive_ = false;
  // The kept target turned pictures are rasterised on, and its size.
  SDL_Texture* scratch_ = nullptr;
  int scratchWidth_ = 0;
  int scratchHeight_ = 0;
  // Where the pictures used by the command being drawn are recorded (null: nowhere).
  std::vector<Use>* uses_ = nullptr;
  // The largest rectangle the command being drawn covers with opaque pixels.
  SDL_Rect opaque_{};
  // What is left to draw of a command or of the clear outside later opaque drawing.
  std::vector<SDL_Rect> pieces_;
  std::vector<SDL_Rect> cut_;
  // Where later commands are opaque: (command, rectangle), the largest first.
  std::vector<std::pair<size_t, SDL_Rect>> occluders_;
  size_t keptLimit_ = kDefaultKeptBytes;
  SDL_Surface* ownSurface_ = nullptr;
  // The renderer draws in software on the own surface: textures are memory our loops read.
  bool sharedTexels_ = false;
  // The own surface while the frame draws on it (not while it draws into a texture).
  SDL_Surface* direct_ = nullptr;
  // Scratch for OwnTriangles: the corners of a frame's turned picture and the texels of a row.
  std::vector<render_detail::TriangleCorner> corners_;
  std::vector<uint32_t> turnedRow_;
};

// A target in memory: an RGBA surface drawn by SDL's software renderer. Needs no display.
class OffscreenTarget {
 public:
  // Nothing (logged) when the surface cannot be made, for instance for an absurd size.
  static std::unique_ptr<OffscreenTarget> Create(int width, int height);
  // A target over pixels that the caller holds (ARGB words, rows `pitch` bytes apart) and
  // keeps for the target's lifetime: a window surface drawn on in place.
  static std::unique_ptr<OffscreenTarget> Over(void* pixels, int width, int height, int pitch);
  ~OffscreenTarget();

  int Width() const { return width_; }
  int Height() const { return height_; }
  void Render(const DrawList& list) { renderer_->Render(list); }
  Image ReadPixels() const { return renderer_->ReadPixels(); }
  SdlRenderer& Renderer() { return *renderer_; }
  SDL_Surface* Surface() const { return surface_; }

 private:
  OffscreenTarget() = default;
  int width_ = 0;
  int height_ = 0;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* native_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
};

// Draws a list into a texture of its own size on an existing renderer, and reads it back:
// the picture of one camera or of the screen, as the share pictures need, while the window
// keeps its own frame.
class RenderTexture {
 public:
  RenderTexture(SdlRenderer& renderer, int width, int height);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  bool Valid() const { return texture_ != nullptr; }
  // Draws the list into the texture and returns its pixels; empty when the texture could not
  // be made.
  Image Capture(const DrawList& list);

 private:
  SdlRenderer& renderer_;
  SDL_Texture* texture_ = nullptr;
  int width_;
  int height_;
};

// Draws one list offscreen at `width` x `height` and returns the pixels (empty when no target
// can be made).
Image RenderToImage(const DrawList& list, int width, int height);

}  // namespace engine
