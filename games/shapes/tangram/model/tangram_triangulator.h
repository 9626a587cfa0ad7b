// The polygon triangulation the tangram pieces are drawn and judged with: ear clipping of a
// simple polygon without holes. For n points it gives n − 2 triangles as index triples into the
// given list, each triple counter-clockwise; a polygon given clockwise is clipped the other way
// round, with the indices still into the list as given. Straight vertices (three points on a
// line) are clipped as flat triangles once no proper ear is left, so a drawn outline with a
// corner in the middle of a side still triangulates. When neither is left the polygon is not
// simple: the routine logs why through `onError` and gives nothing.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "games/shapes/tangram/model/tangram_vector.h"

namespace Tangram {

std::optional<std::vector<int>> Triangulate(std::span<const Vector3> points,
                                            const std::function<void(const std::string&)>& onError = {});

// Twice the signed area of the polygon (shoelace, in double precision): positive when it runs
// counter-clockwise with y up.
double SignedArea2(std::span<const Vector3> points);

}  // namespace Tangram
