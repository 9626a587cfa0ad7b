// Encoding pictures into the bytes of PNG and JPEG files, and cutting a part out of a picture.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/image.h"

namespace share_pictures {

// Nothing (logged) when the picture is empty or cannot be encoded.
std::optional<std::vector<std::uint8_t>> EncodePng(const engine::Image& image);
// 24-bit colour: the alpha channel is dropped.
std::optional<std::vector<std::uint8_t>> EncodeJpeg(const engine::Image& image, int quality = 90);

// The w x h part whose lower-left corner is (x, y) counted from the picture's lower-left
// corner; pixels outside the picture read transparent.
engine::Image CropFromBottomLeft(const engine::Image& image, int x, int y, int w, int h);

}  // namespace share_pictures
