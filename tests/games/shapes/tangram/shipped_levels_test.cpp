// Every shipped tangram level. First an independent check written for this test, on whole-number
// coordinates read by hand from the JSON: every polygon simple and counter-clockwise, its
// triangles covering it, no two triangles of the level overlapping, and their areas adding up
// to the grid, so the pieces at their solution places tile it exactly. Then the game's reader
// accepts the level and the game's rules take every piece, dragged to its place, and win it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "games/shapes/tangram/model/tangram_game.h"

namespace Tangram {
namespace {

using I = std::int64_t;
struct P {
  I x, y;
};

I Cross(P o, P a, P b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
int Sign(I v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

bool OnSegment(P a, P b, P p) {
  return Cross(a, b, p) == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

// The closed segments share a point.
bool SegmentsMeet(P a, P b, P c, P d) {
  const int d1 = Sign(Cross(a, b, c)), d2 = Sign(Cross(a, b, d)), d3 = Sign(Cross(c, d, a)), d4 = Sign(Cross(c, d, b));
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  return OnSegment(a, b, c) || OnSegment(a, b, d) || OnSegment(c, d, a) || OnSegment(c, d, b);
}

I Area2(const std::vector<P>& poly) {
  I sum = 0;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const P a = poly[i], b = poly[(i + 1) % poly.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

using Tri = std::array<P, 3>;

// Two counter-clockwise triangles overlap in area exactly when no edge line of either leaves
// the other wholly on its outer side (touching allowed).
bool Overlap(const Tri& s, const Tri& t) {
  for (const Tri* a : {&s, &t}) {
    const Tri& b = a == &s ? t : s;
    for (int e = 0; e < 3; ++e) {
      const P p = (*a)[static_cast<std::size_t>(e)], q = (*a)[static_cast<std::size_t>((e + 1) % 3)];
      bool separated = true;
      for (const P& v : b) separated = separated && Cross(p, q, v) <= 0;
      if (separated) return false;
    }
  }
  return true;
}

std::string ReadSection(int section) {
  std::ifstream in(std::string(COGMERE_SOURCE_DIR) + "/content/levels/tangram_" + std::to_string(section) + ".json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Checks one level by hand; returns how many obstacles it has.
int CheckByHand(const nlohmann::json& level, const std::string& where) {
  const int cells = level.value("cellCount", 0) == 0 ? 10 : level["cellCount"].get<int>();
  EXPECT_EQ(cells, 10) << where;
  std::vector<Tri> triangles;
  I total = 0;
  int obstacles = 0;
  for (const char* list : {"pieces", "obstaclePieces"}) {
    for (const auto& piece : level[list]) {
      if (std::string(list) == "obstaclePieces") ++obstacles;
      const int centre = piece["centerIndex"].get<int>();
      EXPECT_TRUE(centre >= 0 && centre < cells * cells) << where;
      std::vector<P> poly;
      for (const auto& v : piece["vertexs"]) {
        const double x = v["x"].get<double>() + centre % cells + 0.5, y = v["y"].get<double>() + centre / cells + 0.5;
        EXPECT_EQ(v["z"].get<double>(), 0) << where;
        EXPECT_EQ(x, std::round(x)) << where << " a vertex off the grid corners";
        EXPECT_EQ(y, std::round(y)) << where << " a vertex off the grid corners";
        poly.push_back({static_cast<I>(std::lround(x)), static_cast<I>(std::lround(y))});
        EXPECT_TRUE(poly.back().x >= 0 && poly.back().x <= cells && poly.back().y >= 0 && poly.back().y <= cells) << where;
      }
      const std::size_t n = poly.size();
      EXPECT_GE(n, 3u) << where;
      // Simple: edges meet only their neighbours, and only at their shared corner.
      for (std::size_t e = 0; e < n; ++e) {
        for (std::size_t f = e + 1; f < n; ++f) {
          const bool adjacent = f == e + 1 || (e == 0 && f == n - 1);
          if (adjacent) continue;
          EXPECT_FALSE(SegmentsMeet(poly[e], poly[(e + 1) % n], poly[f], poly[(f + 1) % n])) << where << " a polygon crosses itself";
        }
      }
      const I area2 = Area2(poly);
      EXPECT_GT(area2, 0) << where << " a piece runs clockwise";
      const auto& idx = piece["triangles"];
      EXPECT_EQ(idx.size(), 3 * (n - 2)) << where;
      I triangles2 = 0;
      for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        Tri tri{};
        for (std::size_t k = 0; k < 3; ++k) {
          const int i = idx[t + k].get<int>();
          EXPECT_TRUE(i >= 0 && static_cast<std::size_t>(i) < n) << where;
          tri[k] = poly[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(n) - 1))];
        }
        const I a2 = Cross(tri[0], tri[1], tri[2]);
        EXPECT_GT(a2, 0) << where << " a flat or clockwise triangle";
        triangles2 += a2;
        triangles.push_back(tri);
      }
      EXPECT_EQ(triangles2, area2) << where << " triangles that do not cover their piece";
      total += area2;
    }
  }
  EXPECT_EQ(total, 2 * static_cast<I>(cells) * cells) << where << " the pieces do not add up to the grid";
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    for (std::size_t j = i + 1; j < triangles.size(); ++j) EXPECT_FALSE(Overlap(triangles[i], triangles[j])) << where << " overlapping triangles";
  }
  return obstacles;
}

TEST(TangramShippedLevelsTest, EveryLevelTilesTheGridByAnIndependentCheck) {
  for (int section = 1; section <= 4; ++section) {
    const nlohmann::json doc = nlohmann::json::parse(ReadSection(section));
    EXPECT_EQ(doc["chapterIndex"].get<int>(), section);
    ASSERT_GE(doc["levels"].size(), 30u);
    int obstacles = 0;
    for (std::size_t i = 0; i < doc["levels"].size(); ++i) {
      obstacles += CheckByHand(doc["levels"][i], "section " + std::to_string(section) + " level " + std::to_string(i));
    }
    // Obstacles come in the later sections.
    EXPECT_EQ(obstacles == 0, section <= 2) << section;
    EXPECT_GE(obstacles, section <= 2 ? 0 : 50) << section;
  }
}

TEST(TangramShippedLevelsTest, TheGameReadsAndWinsEveryLevel) {
  std::size_t previousPieces = 0;
  for (int section = 1; section <= 4; ++section) {
    std::vector<std::string> errors;
    auto chapter = ParseChapter(ReadSection(section), &errors);
    ASSERT_TRUE(chapter) << section;
    EXPECT_TRUE(errors.empty()) << errors.front();
    std::size_t pieces = 0;
    for (std::size_t i = 0; i < chapter->levels.size(); ++i) {
      ASSERT_TRUE(chapter->levels[i]) << section << "/" << i;
      const LevelData& level = *chapter->levels[i];
      pieces += level.pieces.size();
      RandomSource random(static_cast<std::uint64_t>(section * 100 + i));
      TangramGame game(random);
      game.area = TangramAreaUtils({{0, 2, 0}, 10, 10}, {{0, -6.5f, 0}, 10, 4}, {5.6f, 10, 0});
      int wins = 0;
      game.onWin = [&] { ++wins; };
      game.init(level, static_cast<int>(i), section == 1 && i == 0);
      const int n = static_cast<int>(level.pieces.size());
      for (int k = 0; k < n; ++k) {
        const TangramPiece& p = game.controllers[static_cast<std::size_t>(k)];
        const Vector3 grab = p.position + PieceCenter(p.pieceData) * p.scale;
        ASSERT_TRUE(game.onPieceTouchStart(k, 0, grab));
        const Vector3 lifted = game.controllers[static_cast<std::size_t>(k)].position;
        game.onPieceDrag(k, 0, grab + (game.controllers[static_cast<std::size_t>(k)].correctAreaPos - lifted));
        ASSERT_EQ(game.onPieceTouchEnd(k, 0), DropOutcome::Placed) << section << "/" << i << " piece " << k << ": " << game.LastCollision();
      }
      EXPECT_EQ(wins, 1) << section << "/" << i;
    }
    // Each section has more, smaller pieces than the one before.
    EXPECT_GT(pieces, previousPieces) << section;
    previousPieces = pieces;
  }
  auto first = ParseChapter(ReadSection(1), nullptr);
  EXPECT_EQ(first->levels[0]->pieces.size(), 3u);  // the guide level
}

}  // namespace
}  // namespace Tangram
