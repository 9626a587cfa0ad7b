// A part of a picture stretched the way SDL's software renderer stretches it with linear
// filtering (SDL_SoftStretchLinear), computed for that part alone: a backdrop far larger than
// the screen is stretched over the screen's part without the whole stretched picture ever
// being made (internal to the module).
#pragma once

#include <cstdint>

namespace engine::render_detail {

// The texels (`partX`, `partY`, `partW` x `partH`) of `src` (`srcW` x `srcH` ARGB words, rows
// `srcPitch` words apart) stretched to `dstW` x `dstH`, written to `out` (rows of `partW`
// words): the same texels SDL_SoftStretchLinear writes there when it stretches the whole
// picture. The part lies within the stretched picture. False (nothing written) where it cannot
// give SDL's texels: a source narrower than 2 texels, or a scaler of SDL's that rounds unlike
// either of the two known.
bool StretchLinearPart(const uint32_t* src, int srcPitch, int srcW, int srcH, int dstW, int dstH, int partX,
                       int partY, int partW, int partH, uint32_t* out);

}  // namespace engine::render_detail
