#pragma once
// The shape of a widget tree (the nearest toolkit class of each widget, its name, flags and
// text), built again by plain constructors and setters: the yardstick a templated panel's
// opening is measured against.
#include <string>
#include <vector>

class KORCommand;
class KORVidWidget;

class DirectWidgetTree {
 public:
  static DirectWidgetTree Record(const KORVidWidget* iRoot);

  // The root is a panel window of iCommand, owning itself until its delayed destruction.
  KORVidWidget* Build(KORCommand* iCommand) const;
  int Size() const { return static_cast<int>(_nodes.size()); }

 private:
  enum class Kind {
    Panel,
    Button,
    ButtonIcon,
    CheckBox,
    Combo,
    Slider,
    SpinBox,
    DoubleSpinBox,
    LineEditor,
    Tab,
    ScrollableArea,
    Label,
    Grid,
    Stack,
    Control,
    Widget
  };
  struct Node {
    Kind kind;
    std::string name;
    std::string text;
    bool visible;
    bool enabled;
    int parent;  // index of the parent node, -1 for the root
  };

  static Kind KindOf(const KORVidWidget* iWidget);
  static std::string TextOf(const KORVidWidget* iWidget);
  void RecordInto(const KORVidWidget* iWidget, int iParent);
  static KORVidWidget* Make(const Node& iNode, KORCommand* iCommand);

  std::vector<Node> _nodes;
};
