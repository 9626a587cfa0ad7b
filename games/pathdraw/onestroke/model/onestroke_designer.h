// The one-stroke level designer's rules: special nodes typed by number (one-way directions,
// triggers, wormhole pairs), the solution stroke drawn by pressing nodes (every press adds one
// line, so pressing a pair again adds a parallel line), undo, clear, and the save of the node
// table and the stroke as a level of a chapter file. The designer scene shows this state.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/pathdraw/onestroke/model/onestroke_level.h"

namespace OneStroke {

// The line-set view between two nodes of the designer.
struct OneStrokeGeneratorLines {
  int lineCount = 0;
  int nodeIndex1 = 0;
  int nodeIndex2 = 0;
  bool arrow = false;      // the direction arrow is shown
  int arrowFrom = 0;       // the arrow points from arrowFrom to arrowTo
  int arrowTo = 0;
  bool grayLine = false;   // the thin guide line between the two node centres

  void addLine();
  void deleteLine();
  void enableArrow();
  void disableArrow();
  void changeDirection();
};

// The picture of a node view.
enum class DesignerSprite { Unselected, Normal, WormHole, Trigger, Start };

struct OnstrokeGeneratorNodeView {
  static constexpr int NODE_TYPE_NORMAL = 0;
  static constexpr int NODE_TYPE_WORMHOLE = 1;
  static constexpr int NODE_TYPE_TRIGGER = 2;
  int nodeType = NODE_TYPE_NORMAL;
  bool isStartNode = false;
  DesignerSprite sprite = DesignerSprite::Unselected;
};

// Where the designer keeps its chapter files.
struct OneStrokeChapterFiles {
  std::function<std::optional<OneStrokeChapterData>(int chapterIndex)> load;
  std::function<bool(const OneStrokeChapterData& chapter)> save;
};

class OneStrokeDesigner {
 public:
  explicit OneStrokeDesigner(OneStrokeChapterFiles files);

  // The controls of the scene; the inputs are the texts of the two number fields.
  void load(std::string_view input1, std::string_view input2);
  void setDirection(std::string_view input1, std::string_view input2);
  void setTrigger(std::string_view input1);
  void setWormHole(std::string_view input1, std::string_view input2);
  void unDo();
  void clear();
  void save();
  // A press on a node view.
  void gotoIndex(int nodeIndex);

  // State for the scene.
  const std::string& title() const { return title_; }
  const std::string& toast() const { return toast_; }
  // Raised by one for every toast, so a repeated message is shown (and timed) again.
  int toastSerial() const { return toastSerial_; }
  bool specialButtonsShown() const { return specialButtons_; }
  bool undoButtonShown() const { return undoButton_; }
  bool inputsCleared() const { return inputsCleared_; }
  void TakeInputsCleared() { inputsCleared_ = false; }
  bool isOriData() const { return isOriData_; }
  bool loaded() const { return chapterData_.has_value(); }
  const std::vector<int>& steps() const { return steps_; }
  const OneStrokeNodeTable& nodes() const { return nodes_; }
  const std::map<std::string, OneStrokeGeneratorLines>& nodeLines() const { return nodeLines_; }
  const OnstrokeGeneratorNodeView& nodeView(int nodeIndex) const { return views_[static_cast<std::size_t>(nodeIndex)]; }
  // The node view that pulses (the stroke's end); -1 for none.
  int pulsingNode() const { return pulse_; }
  const std::vector<int>& wormHoleNodeIndexs() const { return wormHoleNodeIndexs_; }
  const std::vector<int>& triggerNodeIndexs() const { return triggerNodeIndexs_; }
  const std::vector<int>& directionNodeIndexs() const { return directionNodeIndexs_; }
  const std::optional<OneStrokeChapterData>& chapterData() const { return chapterData_; }

 private:
  void resetDesigner();
  void showToast(std::string message);
  void showLevelData();
  void setDirectionLine(int start, int end, bool clear);
  void toggleTrigger(int node);
  void toggleWormHolePair(int a, int b);
  void dissolveWormHolePair(std::size_t pairPosition);
  void removeDirectionsBetween(int a, int b, bool disableArrow);
  bool isDirectionListed(int start, int end) const;
  bool isDirectionLine(int a, int b) const;
  int listedPartner(int node) const;
  bool isListedTrigger(int node) const;
  OneStrokeNode& getOrCreateNode(int nodeIndex);
  OneStrokeGeneratorLines& linesFor(int a, int b);
  void applyTrigger(int trigger);
  bool isLinkedFromOthers(int nodeIndex) const;
  OneStrokeLevelData* levelData();
  std::string levelTitle() const;
  // A node number typed into a field: nothing when the text is no integer; a toast and nothing
  // when it is outside the board.
  std::optional<int> typedNode(std::string_view text);

  void setNodeType(int node, int type);
  void setAsUnselectedNode(int node);
  void setAsSelectedNode(int node);
  void setAsStartNode(int node);

  OneStrokeChapterFiles files_;
  std::vector<int> wormHoleNodeIndexs_;
  std::vector<int> triggerNodeIndexs_;
  std::vector<int> directionNodeIndexs_;
  std::vector<int> oriDirectionNodeIndexs_;
  std::map<std::string, OneStrokeGeneratorLines> nodeLines_;
  std::vector<OnstrokeGeneratorNodeView> views_;
  std::vector<int> steps_;
  OneStrokeNodeTable nodes_;
  std::optional<OneStrokeChapterData> chapterData_;
  int chapterIndex_ = 0;
  int levelNumber_ = 0;
  int levelPosition_ = -1;
  bool isOriData_ = false;
  bool specialButtons_ = false;
  bool undoButton_ = false;
  bool inputsCleared_ = false;
  int pulse_ = -1;
  std::string title_;
  std::string toast_;
  int toastSerial_ = 0;
};

// An integer typed into a field (spaces around it allowed); nothing for any other text.
std::optional<int> ParseTypedInt(std::string_view text);

}  // namespace OneStroke
