// The pictures of the fill path, drawn in code: the line styles (one picture per piece kind:
// "One", "Start", "Middle", "Angle", "End") and, per style, the completion's animation set
// (the same kinds, each in a few frames played by the animation piece).
//
// Every piece picture is a square one cell wide, drawn for a line that comes in from the left
// (the turn of an "Angle" goes from the left edge to the top edge); the laid piece is turned
// to its place by the angles of fill_line_pieces.h.
#pragma once

#include <string>

#include "engine/render/color.h"
#include "games/pathdraw/fill/model/fill_line_pieces.h"

namespace FillLineArt {

// The line styles, in the order a level's style index picks them.
constexpr int kStyleCount = 3;
// Frames of each picture of an animation set, shown one after the other by the animation piece.
constexpr int kAnimaFrames = 3;

// Registers every picture (once per program; again is harmless).
void Register();

// "FillLine<style>/<Kind>": the piece of a line style.
std::string PieceSprite(int style, fill::PieceKind kind);
// "FillLineAnima<style>/<Kind>/<frame>": a frame of the animation set of a style.
std::string AnimaSprite(int style, fill::PieceKind kind, int frame);
// The main colour of a style, for what is drawn beside the pieces.
engine::Color StyleColour(int style);

}  // namespace FillLineArt
