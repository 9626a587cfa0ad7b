/*
 * Records draw commands together with the state in force when each is added, and hands them out in
 * drawing order. The convenience calls build a command and pass through Add to Append, which
 * stamps it with the current key, clip index and group alpha. Pushes and pops therefore affect
 * only commands added later.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {

RectF RectF::Intersect(const RectF& o) const {
  const float left = std::max(x, o.x);
  const float top = std::max(y, o.y);
  const float right = std::min(Right(), o.Right());
  const float bottom = std::min(Bottom(), o.Bottom());
  // Rects that merely touch count as apart, and the zero size stops a negative width or height
  // from reaching later intersections.
  if (right <= left || bottom <= top) return {left, top, 0, 0};
  return {left, top, right - left, bottom - top};
}

void DrawList::PushClip(const RectF& rect) {
  RectF clip = rect;
  if (!clipStack_.empty()) clip = clips_[clipStack_.back()].Intersect(rect);
  // Clips are only appended here and stay after a pop, because commands hold indices into this
  // list; the stack holds indices too, not rects.
  clips_.push_back(clip);
  clipStack_.push_back(static_cast<int>(clips_.size()) - 1);
}

// An unbalanced pop is ignored rather than trusted: a widget that pops once too often must
// not unclip the rest of its canvas.
void DrawList::PopClip() {
  if (!clipStack_.empty()) clipStack_.pop_back();
}

void DrawList::PushAlpha(float alpha) {
  const float current = alphaStack_.empty() ? 1.0f : alphaStack_.back();
  // Each entry is already the product of those below it, so pushing 0.5 twice leaves 0.25 on top
  // and a pop restores 0.5.
  alphaStack_.push_back(current * std::clamp(alpha, 0.0f, 1.0f));
}

void DrawList::PopAlpha() {
  if (!alphaStack_.empty()) alphaStack_.pop_back();
}

void DrawList::DrawSprite(std::string sprite, const RectF& rect, Color color) {
  SpriteCommand command;
  command.sprite = std::move(sprite);
  command.rect = rect;
  command.color = color;
  Add(std::move(command));
}

void DrawList::DrawText(std::string text, const RectF& rect, float size, Color color,
                        HAlign hAlign, VAlign vAlign) {
  TextCommand command;
  command.text = std::move(text);
  command.rect = rect;
  command.size = size;
  command.color = color;
  command.hAlign = hAlign;
  command.vAlign = vAlign;
  Add(std::move(command));
}

void DrawList::DrawLine(Point2 from, Point2 to, float width, Color color) {
  LineCommand command;
  command.points = {from, to};
  command.widths = {width};
  command.colors = {color};
  Add(std::move(command));
}

// The pointers refer to the list's own storage, so adding a command or clearing the list can leave
// them dangling.
std::vector<const DrawCommand*> DrawList::Sorted() const {
  std::vector<const DrawCommand*> sorted;
  sorted.reserve(commands_.size());
  for (const DrawCommand& command : commands_) sorted.push_back(&command);
  // The comparison looks at the key alone; the stable sort is what keeps insertion order among
  // equal keys.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const DrawCommand* a, const DrawCommand* b) { return a->key < b->key; });
  return sorted;
}

void DrawList::Clear() {
  commands_.clear();
  clips_.clear();
  clipStack_.clear();
  alphaStack_.clear();
  key_ = {};
}

void DrawList::Append(DrawCommand::Payload payload) {
  DrawCommand command;
  command.key = key_;
  command.sequence = static_cast<uint32_t>(commands_.size());
  command.clip = clipStack_.empty() ? -1 : clipStack_.back();
  command.alpha = alphaStack_.empty() ? 1.0f : alphaStack_.back();
  command.payload = std::move(payload);
  commands_.push_back(std::move(command));
}

}  // namespace engine
