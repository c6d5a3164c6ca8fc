#pragma once
// The Qt widget tree of a rendered window, built again by plain Qt constructors and setters: the
// same widget classes (the standard Qt class each widget is made from), texts, icons, ranges,
// values, states and layouts, but no combo popups. The hand-written reference a rendered panel's
// opening and actions are measured against.
#include <QIcon>
#include <QString>
#include <QStringList>
#include <map>
#include <string>
#include <vector>

class QLayout;
class QWidget;

class HandQtTree {
 public:
  static HandQtTree Record(const QWidget* iWindow);

  // A hidden top-level window of the same flags and title, owned by the caller, with each of its
  // widgets at the index it was recorded at.
  struct Built {
    QWidget* window = nullptr;
    std::vector<QWidget*> widgets;
  };
  Built Build() const;
  int Size() const { return static_cast<int>(_widgets.size()); }
  // The index of a recorded widget, -1 for one not recorded.
  int IndexOf(const QWidget* iRecorded) const;

  // The indexes of the widgets whose shown state (enabled, hidden, checked, value, texts, icon)
  // differs in iChanged, a recording of the same window after a change.
  std::vector<int> ChangedIn(const HandQtTree& iChanged) const;
  // The change by hand: gives a widget built from iFrom the state recorded here at that index,
  // by the plain Qt setter of each part that differs.
  void ShowChange(int iIndex, const HandQtTree& iFrom, QWidget* ioWidget) const;

  // The standard Qt class of each widget showing in the window (its popups left out), counted.
  static std::map<std::string, int> ClassCounts(const QWidget* iWindow);
  // The first class of the widget's ancestry that Qt itself defines.
  static std::string StandardClass(const QWidget* iWidget);

 private:
  // One entry of a layout: a widget, a nested layout or a stretch, at its place in the layout.
  struct Item {
    int widget = -1;
    int layout = -1;
    int stretch = 0;  // a box layout's stretch factor (or a spacer's)
    int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
    int alignment = 0;
  };
  struct Layout {
    bool grid = false;
    int direction = 0;  // QBoxLayout::Direction
    int spacing = -1;
    int sizeConstraint = 0;
    int margins[4] = {0, 0, 0, 0};
    std::vector<int> columnStretches;
    std::vector<Item> items;
  };
  struct Node {
    std::string cls;
    QString name, text, toolTip, title;
    QIcon icon;
    QStringList items;
    int minimum = 0, maximum = 0, value = 0, decimals = 0;
    double decimalValue = 0, decimalMinimum = 0, decimalMaximum = 0;
    bool checkable = false, checked = false, flat = false, autoRaise = false;
    bool hidden = false, disabled = false, resizable = false;
    int flags = 0;
    int sizePolicy[2] = {0, 0};
    int layout = -1;
    std::vector<int> pages;  // a tab widget's pages, a scroll area's widget
  };

  static bool SameState(const Node& iOne, const Node& iOther);
  int RecordWidget(const QWidget* iWidget);
  int RecordLayout(const QLayout* iLayout);
  QWidget* Make(int iIndex, std::vector<QWidget*>& ioMade) const;
  QLayout* MakeLayout(int iIndex, QWidget* iOwner, std::vector<QWidget*>& ioMade) const;

  std::vector<Node> _widgets;
  std::vector<Layout> _layouts;
  std::map<const QWidget*, int> _indexes;
};
