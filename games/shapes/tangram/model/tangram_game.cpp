/*
 * Lays out a level's pieces, moves them with the pointer and decides when the level is won. init
 * comes first: it fills controllers with the movable pieces followed by the obstacles, and the
 * other methods address a piece by its position in that list. OnPointer passes presses, drags and
 * releases to the touch handlers; a release ends in dropPiece, which snaps the piece and keeps it
 * or sends it back. hint and refresh move pieces without a finger. Drops and hints finish with
 * checkSuccess, which calls onWin. The colour tables supply the keys that init assigns.
 */
#include "games/shapes/tangram/model/tangram_game.h"

#include <cmath>
#include <cstdlib>

namespace Tangram {

namespace {

constexpr const char* kColourTexts[20] = {"#ec4747ff", "#ec4095ff", "#ac8eaaff", "#c444ffff", "#7944ffff",
                                          "#2060e2ff", "#249fedff", "#75afaeff", "#1cc3b1ff", "#1fc264ff",
                                          "#76c80dff", "#b4ba0cff", "#f9c201ff", "#f99301ff", "#fd7727ff",
                                          "#af785bff", "#32367bff", "#833d32ff", "#695653ff", "#696977ff"};

// Reads two hex digits at each of the offsets 1, 3, 5 and 7, past the leading '#', so the text
// needs all eight digits. "#ec4747ff" becomes 236, 71, 71, 255.
PieceColour ParseColour(const char* text) {
  auto byte = [&](int at) { return static_cast<std::uint8_t>(std::strtoul(std::string(text + at, 2).c_str(), nullptr, 16)); };
  return {byte(1), byte(3), byte(5), byte(7)};
}

// The argument must hold five lists, for 4 to 8 pieces in that order. Counts 9 to 16 are the nine
// numbers of b plus a tail, the same in both modes, so from nine pieces on the choice of mode
// makes no difference.
std::map<int, std::vector<int>> BuildMode(const std::vector<std::vector<int>>& fourToEight) {
  const std::vector<int> b = {1, 13, 11, 6, 9, 15, 4, 3, 7};
  std::map<int, std::vector<int>> mode;
  for (int n = 4; n <= 8; ++n) mode[n] = fourToEight[static_cast<std::size_t>(n - 4)];
  // Entry n − 9 has n − 9 numbers, so each finished list has one number per piece. The tails are
  // written out because they do not simply grow: the one for 14 pieces ends in 12, while the one
  // for 15 has 8, 14 there.
  const std::vector<std::vector<int>> tails = {{}, {2}, {2, 10}, {2, 10, 16}, {2, 10, 16, 5}, {2, 10, 16, 5, 12},
                                               {2, 10, 16, 5, 8, 14}, {2, 10, 16, 5, 8, 14, 12}};
  for (int n = 9; n <= 16; ++n) {
    std::vector<int> numbers = b;
    const auto& tail = tails[static_cast<std::size_t>(n - 9)];
    numbers.insert(numbers.end(), tail.begin(), tail.end());
    mode[n] = numbers;
  }
  return mode;
}

}  // namespace

const std::array<PieceColour, 20>& PieceColors() {
  // Built on the first call and kept for the whole run, so callers may hold on to the reference.
  static const std::array<PieceColour, 20> colours = [] {
    std::array<PieceColour, 20> c{};
    for (std::size_t i = 0; i < c.size(); ++i) c[i] = ParseColour(kColourTexts[i]);
    return c;
  }();
  return colours;
}

const std::array<PieceColour, 20>& ShadowColors() {
  static const std::array<PieceColour, 20> colours = [] {
    std::array<PieceColour, 20> c = PieceColors();
    // 0x7f is 127 of 255, about half opaque; red, green and blue stay those of the piece.
    for (PieceColour& colour : c) colour.a = 0x7f;
    return c;
  }();
  return colours;
}

const std::map<int, std::vector<int>>& ColorMode1() {
  static const auto mode = BuildMode({{1, 13, 11, 6}, {1, 13, 11, 6, 15}, {1, 13, 11, 6, 15, 16}, {1, 13, 11, 6, 9, 15, 4},
                                      {1, 13, 11, 6, 9, 15, 4, 16}});
  return mode;
}

const std::map<int, std::vector<int>>& ColorMode2() {
  static const auto mode = BuildMode({{11, 13, 5, 2}, {11, 13, 5, 2, 7}, {11, 13, 5, 2, 7, 15}, {11, 13, 5, 2, 7, 15, 3},
                                      {11, 13, 5, 2, 7, 15, 3, 9}});
  return mode;
}

int pickColorIndex(int mode, int n, int i) {
  const auto& table = mode == 1 ? ColorMode1() : ColorMode2();
  auto it = table.find(n);
  // Mode 1 with four pieces lists 1, 13, 11, 6, so piece 1 gets key 12. Three pieces have no list,
  // and piece 2 then gets key 2 from the fallback.
  if (it != table.end() && i >= 0 && static_cast<std::size_t>(i) < it->second.size()) return it->second[static_cast<std::size_t>(i)] - 1;
  return i % static_cast<int>(PieceColors().size());
}

// The game keeps a reference to the random source, which must outlive it. `area` is declared
// before overlap_ and so is already built when overlap_ receives it. At least one texture is
// assumed because textureCount_ is used as a divisor.
TangramGame::TangramGame(RandomSource& random, int textureCount)
    : random_(random), overlap_(area, random), textureCount_(std::max(1, textureCount)) {}

void TangramGame::assignColors(int n) {
  colorsIndex.clear();
  texturesIndex.clear();
  // One mode is drawn for the whole level, so its colours come from a single list.
  const int mode = random_.Int(0, 2) == 0 ? 1 : 2;
  for (int i = 0; i < n; ++i) {
    colorsIndex.push_back(pickColorIndex(mode, n, i));
    texturesIndex.push_back(i % textureCount_);
  }
}

void TangramGame::init(const LevelData& level, int levelNumber, bool guideLevel) {
  hintedIndex.clear();
  controllers.clear();
  won_ = false;
  fingerIndex_ = kNoFinger;
  heldPiece_ = -1;
  lastCollision_ = TangramOverlap::COLLISION_NO;
  // refresh passes level_ itself as `level`, so nothing above this line may change level_.
  level_ = level;
  levelNumber_ = levelNumber;
  area.setCellCount(level_.GridSize());

  level_.maxCells = 0;
  for (TangramPieceData& piece : level_.pieces) {
    setPieceOutRectangle(piece);
    level_.maxCells = std::max({level_.maxCells, piece.horCells, piece.verCells});
  }
  const int n = static_cast<int>(level_.pieces.size());
  // Colours that already cover the piece count are kept, which is why a refresh during play does
  // not recolour the pieces. A win empties the list and so forces a new draw.
  if (static_cast<int>(colorsIndex.size()) < n) assignColors(n);

  const Vector3 bounds = area.getGameSelectBounds();
  const float ws = bounds.x, hs = bounds.y;
  const float gap = area.getGameSelectAreaItemMargin();
  const float lineGap = area.getGameSelectAreaLineMargin();
  const bool oneRow = n <= TangramAreaUtils::SELECT_AREA_ONE_ROW_COUNT;
  const int rows = oneRow ? 1 : 2;
  // With an odd count the top row takes the extra piece: seven pieces give four above and three
  // below.
  const int perRow = oneRow ? n : (n + 1) / 2;
  const float h = oneRow ? hs : hs - lineGap;
  const float slotH = h / static_cast<float>(rows);
  const float slotW = (ws - gap * static_cast<float>(perRow - 1)) / static_cast<float>(perRow);
  const float s = std::min(slotH, slotW);
  // One scale serves all the pieces: the largest extent in cells is fitted to the shorter side of
  // a slot, so their relative sizes stay true. The lower bound of 1 avoids a division by zero.
  const float k = s / static_cast<float>(std::max(1, level_.maxCells));
  const Vector3 selectCenter = area.getGameSelectCenter();
  // x0 and y0 are the centre of the top left slot. In two rows the slot heights and lineGap add up
  // to hs, so the second row ends exactly at the bottom of the area.
  float x0 = selectCenter.x + slotW / 2 - ws / 2;
  const float y0 = selectCenter.y + hs / 2 - slotH / 2;
  const float full = area.getGameMainScale();

  auto setPieceData = [&](TangramPiece& piece) {
    const Vector3 c = PieceCenter(piece.pieceData);
    // The slot's corners are stored in the piece's own units, hence the division by k. Drawn at
    // scale k around the piece's centre, they cover the whole slot.
    piece.slotRect = {c + Vector3(-slotW / 2, -slotH / 2) / k, c + Vector3(slotW / 2, -slotH / 2) / k,
                      c + Vector3(slotW / 2, slotH / 2) / k, c + Vector3(-slotW / 2, slotH / 2) / k};
    piece.selectAreaDetaX = c.x;
    const Bounds r = Bounds::Of(piece.pieceData.outRectangleVertexs);
    // These distances are taken at board scale, not slot scale, because they are used while the
    // piece is lifted, dragged and dropped.
    piece.centerToBottom = std::fabs(r.minY * full);
    piece.centerToLeft = std::fabs(r.minX * full);
    piece.centerToRight = std::fabs(r.maxX * full);
    piece.selectColliderOn = true;
  };

  const std::vector<TangramPieceData> order = orderPiecesForSelection(levelNumber, level_.pieces);
  for (int i = 0; i < n; ++i) {
    const int row = i / perRow, column = i % perRow;
    // An odd count leaves the lower row one piece short, so it moves right by half a slot step to
    // stay centred. The column test makes this happen once; the later columns reuse the moved x0.
    if (row != 0 && n % 2 != 0 && column == 0) x0 += (slotW + gap) / 2;
    const Vector3 slot(x0 + (slotW + gap) * static_cast<float>(column),
                       y0 - slotH * static_cast<float>(row) - (row != 0 ? lineGap : 0), 0);
    TangramPiece piece;
    piece.pieceData = order[static_cast<std::size_t>(i)];
    piece.index = i;
    // Puts the middle of the piece, not its origin, on the middle of the slot.
    piece.position = slot - PieceCenter(piece.pieceData) * k;
    piece.scale = k;
    setPieceData(piece);
    piece.selectAreaPos = piece.position;
    piece.selectAreaScale = piece.scale;
    piece.correctAreaPos = area.getCorrectPosition(piece.pieceData);
    controllers.push_back(std::move(piece));
  }
  for (std::size_t j = 0; j < level_.obstaclePieces.size(); ++j) {
    TangramPiece piece;
    piece.pieceData = level_.obstaclePieces[j];
    // Obstacle numbers start at 0 again, so `index` can be the same for a piece and an obstacle.
    // Only the position in controllers is unique.
    piece.index = static_cast<int>(j);
    piece.position = area.getCorrectPosition(piece.pieceData);
    piece.scale = k;
    setPieceData(piece);
    piece.selectAreaPos = piece.position;
    piece.selectAreaScale = piece.scale;
    piece.correctAreaPos = piece.position;
    piece.isObstacle = true;
    // Must follow setPieceData, which switches the slot collider on; this call switches it off and
    // replaces the slot scale with the board scale.
    setToCorrectPos(piece);
    controllers.push_back(std::move(piece));
  }
  shownColors_ = colorsIndex;
  shownTextures_ = texturesIndex;
  guide.guideLevel = guideLevel;
  // Needs the finished list, and the line below needs its result.
  ResetGuideIndex();
  guide.handRunning = guide.isInGuideLevel() && guide.currentIndex < n;
}

// The first hit in list order wins; the z set by setPieceToTop is not consulted here.
int TangramGame::PieceAt(Vector3 world) const {
  for (std::size_t i = 0; i < controllers.size(); ++i) {
    if (controllers[i].HitTest(world)) return static_cast<int>(i);
  }
  return -1;
}

bool TangramGame::IsOnSolutionCell(const TangramPiece& piece) const {
  return area.checkPositionCorrect(piece.position, piece.pieceData.centerIndex);
}

void TangramGame::ResetGuideIndex() {
  // A rebuild starts the guide again at the first piece still off its place: the count of the
  // previous build would leave every piece of the new one locked.
  guide.currentIndex = 0;
  // Obstacles stand after all the pieces, so reaching one means that no piece is left to guide.
  while (guide.currentIndex < static_cast<int>(controllers.size()) && !controllers[static_cast<std::size_t>(guide.currentIndex)].isObstacle &&
         IsOnSolutionCell(controllers[static_cast<std::size_t>(guide.currentIndex)])) {
    ++guide.currentIndex;
  }
}

void TangramGame::increaseGuideIndex() { ++guide.currentIndex; }

bool TangramGame::isCurrentGuidePiece(int piece) const {
  return guide.currentIndex < static_cast<int>(controllers.size()) &&
         controllers[static_cast<std::size_t>(piece)].index == controllers[static_cast<std::size_t>(guide.currentIndex)].index;
}

// Leaves this piece alone at z −1 and the others at 0, so the one touched before loses its place
// on top.
void TangramGame::setPieceToTop(int piece) {
  for (TangramPiece& p : controllers) p.position.z = 0;
  controllers[static_cast<std::size_t>(piece)].position.z = -1;
}

void TangramGame::setToSelectArea(TangramPiece& piece) {
  piece.position = piece.selectAreaPos;
  piece.scale = piece.selectAreaScale;
  piece.selectColliderOn = true;
}

void TangramGame::setToCorrectPos(TangramPiece& piece) {
  piece.position = piece.correctAreaPos;
  piece.scale = area.getGameMainScale();
  piece.selectColliderOn = false;
}

// Refuses a touch once the level is won or while another finger holds a piece, and on obstacles,
// hinted pieces and, during the guide, pieces out of turn. A refused touch changes nothing and
// plays no sound.
bool TangramGame::onPieceTouchStart(int pieceIndex, int finger, Vector3 touch) {
  if (won_ || pieceIndex < 0 || static_cast<std::size_t>(pieceIndex) >= controllers.size()) return false;
  TangramPiece& piece = controllers[static_cast<std::size_t>(pieceIndex)];
  if (piece.isObstacle || fingerIndex_ != kNoFinger) return false;
  for (int hinted : hintedIndex) {
    if (hinted == pieceIndex) return false;
  }
  if (guide.isInGuideLevel() && !isCurrentGuidePiece(pieceIndex)) return false;
  if (onSound) onSound(TangramSound::Choice);
  setPieceToTop(pieceIndex);
  guide.handRunning = false;
  // Saved before the lift, since a drop that overlaps returns here. For a piece taken from its
  // slot this is the slot position and scale; for one already on the board it is its last place
  // there.
  oriPos_ = piece.position;
  oriScale_ = piece.scale;
  fingerIndex_ = finger;
  heldPiece_ = pieceIndex;
  piece.scale = area.getGameMainScale();
  // Holds the finger's position, not the piece's, so a drag adds only the finger's movement and
  // the lift offset survives.
  startPosition_ = {touch.x, touch.y, piece.position.z};
  piece.position = LiftedPosition(piece, touch);
  piece.shadowPosition = area.adjustPosition(piece.position);
  piece.shadowVisible = !overlap_.checkOutRectangleOutSideEdge(piece);
  return true;
}

Vector3 TangramGame::LiftedPosition(const TangramPiece& piece, Vector3 touch) const {
  const float hs = area.getGameSelectBounds().y;
  // The piece's lower edge ends up a third of the selection area's height above the finger, so the
  // finger does not cover it.
  Vector3 p(touch.x - piece.selectAreaDetaX, touch.y + piece.centerToBottom + hs / 3, piece.position.z);
  const float edge = area.getScreenEdgeInWorld().x;
  const float w = area.getGameMainWidth();
  // The margin is half the strip between board and screen edge. With the edge at 6 and a board 8
  // wide, m is 1 and the piece must stay between −5 and 5.
  const float m = (edge - w / 2) / 2;
  const float minX = m - edge, maxX = edge - m;
  if (p.x - piece.centerToLeft < minX) p.x = minX + piece.centerToLeft;
  if (p.x + piece.centerToRight > maxX) p.x = maxX - piece.centerToRight;
  return p;
}

std::optional<DropOutcome> TangramGame::OnPointer(const kit::PointerFrame& frame) {
  const Vector3 at(frame.world.x, frame.world.y, 0);
  constexpr int kFinger = 0;
  if (frame.pressed) {
    // A press while a piece is held is dropped here, so it cannot replace the held piece.
    if (frame.overUI || heldPiece_ >= 0) return std::nullopt;
    const int piece = PieceAt(at);
    if (piece >= 0) onPieceTouchStart(piece, kFinger, at);
    return std::nullopt;
  }
  if (heldPiece_ < 0) return std::nullopt;
  // A release is handled before any movement, so the piece drops where the last drag frame left
  // it.
  if (frame.released) return onPieceTouchEnd(heldPiece_, kFinger);
  if (frame.down) onPieceDrag(heldPiece_, kFinger, at);
  return std::nullopt;
}

void TangramGame::onPieceDrag(int pieceIndex, int finger, Vector3 touch) {
  if (pieceIndex != heldPiece_ || finger != fingerIndex_ || heldPiece_ < 0) return;
  if (guide.isInGuideLevel() && !isCurrentGuidePiece(pieceIndex)) return;
  TangramPiece& piece = controllers[static_cast<std::size_t>(pieceIndex)];
  const Vector3 t(touch.x, touch.y, piece.position.z);
  piece.position += t - startPosition_;
  // Each call adds only the step since the last one. A finger going from 2 to 3 to 5 adds 1 and
  // then 2; without this line the second step would add 3.
  startPosition_ = t;
  piece.shadowPosition = area.adjustPosition(piece.position);
  piece.shadowVisible = !overlap_.checkOutRectangleOutSideEdge(piece);
}

DropOutcome TangramGame::onPieceTouchEnd(int pieceIndex, int finger) {
  // The last test is needed because with nothing held, −1 and kNoFinger would match the stored
  // values.
  if (pieceIndex != heldPiece_ || finger != fingerIndex_ || heldPiece_ < 0) return DropOutcome::Ignored;
  return dropPiece(pieceIndex, true);
}

int TangramGame::checkCollision(int piece) { return overlap_.checkCollision(controllers, piece); }

DropOutcome TangramGame::dropPiece(int pieceIndex, bool playAudio) {
  // The hold ends before any early return, so even an ignored drop leaves the game ready for the
  // next touch.
  fingerIndex_ = kNoFinger;
  heldPiece_ = -1;
  if (pieceIndex < 0 || static_cast<std::size_t>(pieceIndex) >= controllers.size()) return DropOutcome::Ignored;
  if (guide.isInGuideLevel() && !isCurrentGuidePiece(pieceIndex)) return DropOutcome::Ignored;
  TangramPiece& piece = controllers[static_cast<std::size_t>(pieceIndex)];
  // Snapping comes first, so all the tests below judge the place where the piece would really
  // stay.
  piece.position = area.adjustPosition(piece.position);
  DropOutcome outcome;
  lastCollision_ = TangramOverlap::COLLISION_NO;
  const float hs = area.getGameSelectBounds().y;
  if (guide.isInGuideLevel()) {
    // In the guide only the piece's own solution cell counts, and no overlap test is made.
    if (IsOnSolutionCell(piece)) {
      outcome = DropOutcome::Placed;
      increaseGuideIndex();
    } else {
      outcome = DropOutcome::BackToSlot;
    }
  } else if (piece.position.y - piece.centerToBottom < area.getGameSelectCenter().y + hs / 2) {
    outcome = DropOutcome::BackToSlot;
  } else {
    lastCollision_ = checkCollision(pieceIndex);
    outcome = lastCollision_ == TangramOverlap::COLLISION_NO ? DropOutcome::Placed : DropOutcome::BackToOrigin;
  }
  switch (outcome) {
    case DropOutcome::Placed:
      piece.shadowPosition = piece.position;
      if (playAudio && onSound) onSound(TangramSound::Complete);
      break;
    case DropOutcome::BackToSlot:
      piece.position = piece.selectAreaPos;
      piece.scale = piece.selectAreaScale;
      break;
    case DropOutcome::BackToOrigin:
      piece.position = oriPos_;
      piece.scale = oriScale_;
      piece.shadowPosition = oriPos_;
      break;
    case DropOutcome::Ignored:
      break;
  }
  piece.shadowVisible = false;
  // Runs after the switch has settled the position, because it asks whether any piece is still in
  // the selection area.
  checkSuccess();
  // Exact comparison works because a returned piece got a copy of its slot position. z is left
  // out, as it changes when a piece is brought to the top.
  piece.selectColliderOn = piece.position.x == piece.selectAreaPos.x && piece.position.y == piece.selectAreaPos.y;
  // Must follow checkSuccess, since a win ends the guide and the hand then has to stay still.
  guide.handRunning = guide.isInGuideLevel() && guide.currentIndex < static_cast<int>(controllers.size());
  return outcome;
}

void TangramGame::pushOverlappingToSelection(int pieceIndex) {
  // Each round sends one piece home; a piece that cannot go (an obstacle, another hinted piece)
  // ends the rounds, as does running out of pieces.
  for (std::size_t round = 0; round < controllers.size(); ++round) {
    const int r = checkCollision(pieceIndex);
    if (r < 0) return;
    TangramPiece& other = controllers[static_cast<std::size_t>(r)];
    bool hinted = false;
    for (int h : hintedIndex) hinted = hinted || h == r;
    // A piece already in the selection area would not move when sent home, so another round would
    // find the same overlap.
    if (other.isObstacle || hinted || other.isInSelectedArea()) return;
    setToSelectArea(other);
  }
}

void TangramGame::hint() {
  // Moving pieces under a held one would upset the drag, so a hint waits until the finger is gone.
  if (won_ || heldPiece_ >= 0) return;
  for (std::size_t i = 0; i < controllers.size(); ++i) {
    TangramPiece& piece = controllers[i];
    if (piece.isObstacle || IsOnSolutionCell(piece)) continue;
    // The piece takes its place before the overlap rounds, which test it where it now stands.
    // Recording its list position locks it against touches and lets refresh put it back.
    setToCorrectPos(piece);
    hintedIndex.push_back(static_cast<int>(i));
    pushOverlappingToSelection(static_cast<int>(i));
    // The guide moves on past pieces that now stand on their places.
    if (guide.isInGuideLevel()) ResetGuideIndex();
    break;
  }
  checkSuccess();
}

void TangramGame::refresh() {
  // init empties hintedIndex, so it is copied first. The positions still fit afterwards because
  // the same level and level number give the same order.
  const std::vector<int> hinted = hintedIndex;
  init(level_, levelNumber_, guide.guideLevel);
  hintedIndex = hinted;
  for (int i : hintedIndex) {
    if (i >= 0 && static_cast<std::size_t>(i) < controllers.size()) setToCorrectPos(controllers[static_cast<std::size_t>(i)]);
  }
  // init counted before the hinted pieces were back on their places, so the guide has to be
  // counted again.
  ResetGuideIndex();
}

void TangramGame::skipNewbie() {
  if (guide.isInGuideLevel()) {
    guide.handRunning = false;
    // guideLevel itself stays set; init does not clear this flag, so a skipped guide stays off
    // after a refresh.
    guide.isSkipNewbie = true;
  }
}

bool TangramGame::checkSuccess() {
  // Without pieces the loop would find nothing in the selection area and report a win.
  if (controllers.empty()) return false;
  for (const TangramPiece& piece : controllers) {
    if (piece.isInSelectedArea()) return false;
  }
  if (won_) return true;
  // Set before onWin is called, so a further check, even one made from the handler, returns true
  // without reporting again.
  won_ = true;
  colorsIndex.clear();
  texturesIndex.clear();
  skipNewbie();
  if (onWin) onWin();
  return true;
}

int TangramGame::ColourKeyOf(const TangramPiece& piece) const {
  if (shownColors_.empty()) return piece.index % static_cast<int>(PieceColors().size());
  // The modulo keeps the lookup inside the list when there are more numbers than colours.
  // Obstacles are numbered from 0 as well, so they share the keys of the first pieces.
  return shownColors_[static_cast<std::size_t>(piece.index) % shownColors_.size()];
}

PieceColour TangramGame::ColourOf(const TangramPiece& piece) const { return PieceColors()[static_cast<std::size_t>(ColourKeyOf(piece))]; }

PieceColour TangramGame::ShadowColourOf(const TangramPiece& piece) const {
  return ShadowColors()[static_cast<std::size_t>(ColourKeyOf(piece))];
}

int TangramGame::TextureOf(const TangramPiece& piece) const {
  if (shownTextures_.empty()) return piece.index % textureCount_;
  return shownTextures_[static_cast<std::size_t>(piece.index) % shownTextures_.size()];
}

}  // namespace Tangram
