// A picture in memory (8-bit RGBA, straight alpha, rows from the top) and its PNG files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/color.h"

namespace engine {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4 bytes: r, g, b, a

  Image() = default;
  Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}

  bool Empty() const { return width <= 0 || height <= 0; }
  // The pixel at (x, y); transparent black outside the picture.
  Color At(int x, int y) const;
  void Set(int x, int y, Color color);
};

// Writes the image as a PNG file. Returns false (and logs why) when it cannot.
bool SavePng(const Image& image, const std::string& path);
// Reads a PNG (or any format SDL2_image knows) into RGBA; nothing when it cannot.
std::optional<Image> LoadImage(const std::string& path);

}  // namespace engine
