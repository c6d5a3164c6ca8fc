/*
 * Copies a live Qt window into plain records, builds an equal window from them with ordinary
 * constructors and setters, and carries state changes from one record to another. Recording goes
 * down the tree with RecordWidget and RecordLayout calling each other; Make and MakeLayout go down
 * the records in the same way. Widgets and layouts refer to each other by index into two lists. A
 * widget's index is the same in the record and in the list Build returns, so an index from IndexOf
 * or ChangedIn also finds the built widget to pass to ShowChange.
 */
#include "HandQtTree.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

namespace {
// Controls whose inner widgets their own constructors make.
bool IsLeaf(const std::string& iClass) {
  static const char* const kLeaves[] = {"QComboBox", "QCheckBox", "QPushButton",    "QToolButton", "QSlider",
                                        "QSpinBox",  "QLabel",    "QDoubleSpinBox", "QLineEdit"};
  for (const char* leaf : kLeaves)
    if (iClass == leaf) return true;
  return false;
}

// Qt also marks a widget that was never shown as hidden. The explicit flag tells those apart from
// widgets on which hide or setVisible was called, so a window recorded before its first show is
// not taken for a hidden one.
bool ExplicitlyHidden(const QWidget* iWidget) {
  return iWidget->testAttribute(Qt::WA_WState_ExplicitShowHide) && iWidget->testAttribute(Qt::WA_WState_Hidden);
}
}  // namespace

// Climbs from the widget's own class to the first name starting with Q: a class Knob derived from
// QSlider gives "QSlider". A derived class whose own name starts with Q stops the climb there.
std::string HandQtTree::StandardClass(const QWidget* iWidget) {
  const QMetaObject* meta = iWidget->metaObject();
  while (meta->superClass() && meta->className()[0] != 'Q') meta = meta->superClass();
  return meta->className();
}

// findChildren leaves out the window itself, hence the starting count of 1. It does return
// children that are windows of their own, such as dialogs, and the window test drops these with
// their contents.
std::map<std::string, int> HandQtTree::ClassCounts(const QWidget* iWindow) {
  std::map<std::string, int> counts{{StandardClass(iWindow), 1}};
  for (const QWidget* widget : iWindow->findChildren<QWidget*>())
    if (widget->window() == iWindow) ++counts[StandardClass(widget)];
  return counts;
}

HandQtTree HandQtTree::Record(const QWidget* iWindow) {
  HandQtTree tree;
  tree.RecordWidget(iWindow);
  return tree;
}

// The pointer serves as a key and is not followed, so the lookup works even after the recorded
// widget is gone.
int HandQtTree::IndexOf(const QWidget* iRecorded) const {
  const auto found = _indexes.find(iRecorded);
  return found == _indexes.end() ? -1 : found->second;
}

// Compares just the fields ShowChange can apply; a field added to one belongs in the other as
// well. QIcon has no equality operator, so cache keys stand in: two icons loaded separately from
// one image count as different.
bool HandQtTree::SameState(const Node& iOne, const Node& iOther) {
  return iOne.text == iOther.text && iOne.toolTip == iOther.toolTip && iOne.items == iOther.items &&
         iOne.icon.cacheKey() == iOther.icon.cacheKey() && iOne.value == iOther.value &&
         iOne.decimalValue == iOther.decimalValue && iOne.checked == iOther.checked && iOne.flat == iOther.flat &&
         iOne.hidden == iOther.hidden && iOne.disabled == iOther.disabled;
}

// Pairs widgets by index, so the result means something only for two records of the same tree
// shape. With 3 and 5 widgets, indexes 0 to 2 are compared and the rest ignored.
std::vector<int> HandQtTree::ChangedIn(const HandQtTree& iChanged) const {
  std::vector<int> changed;
  for (int i = 0; i < Size() && i < iChanged.Size(); ++i)
    if (!SameState(_widgets[i], iChanged._widgets[i])) changed.push_back(i);
  return changed;
}

// This record is the state to reach and iFrom the state ioWidget shows now; iIndex must be valid
// in both. Setters run only for fields that differ, so the cost follows the size of the change.
void HandQtTree::ShowChange(int iIndex, const HandQtTree& iFrom, QWidget* ioWidget) const {
  const Node& to = _widgets[iIndex];
  const Node& from = iFrom._widgets[iIndex];
  if (to.disabled != from.disabled) ioWidget->setEnabled(!to.disabled);
  if (to.hidden != from.hidden) ioWidget->setVisible(!to.hidden);
  if (to.toolTip != from.toolTip) ioWidget->setToolTip(to.toolTip);
  if (auto* combo = qobject_cast<QComboBox*>(ioWidget)) {
    if (to.items != from.items) {
      combo->clear();
      combo->addItems(to.items);
    }
    // Refilling the list resets the selection, so the index is set again even when it is equal in
    // both records: with 2 before and after, clear gives -1, addItems makes it 0, and this
    // restores 2.
    if (to.value != from.value || to.items != from.items) combo->setCurrentIndex(to.value);
  } else if (auto* button = qobject_cast<QAbstractButton*>(ioWidget)) {
    if (to.checked != from.checked) button->setChecked(to.checked);
    if (to.icon.cacheKey() != from.icon.cacheKey()) button->setIcon(to.icon);
    if (to.text != from.text) button->setText(to.text);
    if (auto* push = qobject_cast<QPushButton*>(ioWidget); push && to.flat != from.flat) push->setFlat(to.flat);
  } else if (auto* slider = qobject_cast<QSlider*>(ioWidget); slider && to.value != from.value) {
    slider->setValue(to.value);
  } else if (auto* spin = qobject_cast<QSpinBox*>(ioWidget); spin && to.value != from.value) {
    spin->setValue(to.value);
  } else if (auto* decimal = qobject_cast<QDoubleSpinBox*>(ioWidget); decimal && to.decimalValue != from.decimalValue) {
    decimal->setValue(to.decimalValue);
  } else if (auto* line = qobject_cast<QLineEdit*>(ioWidget); line && to.text != from.text) {
    line->setText(to.text);
  } else if (auto* label = qobject_cast<QLabel*>(ioWidget); label && to.text != from.text) {
    label->setText(to.text);
  }
}

// Takes its place in the list before visiting children, so the window has index 0, where Build
// starts, and a parent's index is lower than its descendants'.
int HandQtTree::RecordWidget(const QWidget* iWidget) {
  const int index = static_cast<int>(_widgets.size());
  _indexes[iWidget] = index;
  _widgets.emplace_back();
  // Filled as a local and stored at the end: the recursive calls below grow _widgets, which would
  // invalidate a reference into it.
  Node node;
  node.cls = StandardClass(iWidget);
  node.name = iWidget->objectName();
  node.toolTip = iWidget->toolTip();
  node.title = iWidget->windowTitle();
  node.hidden = ExplicitlyHidden(iWidget);
  // isEnabled is also false under a disabled ancestor, so the descendants are recorded as disabled
  // themselves.
  node.disabled = !iWidget->isEnabled();
  // Zero tells Make to leave the flags alone; child widgets get theirs from their place in the
  // tree.
  node.flags = iWidget->isWindow() ? static_cast<int>(iWidget->windowFlags()) : 0;
  node.sizePolicy[0] = iWidget->sizePolicy().horizontalPolicy();
  node.sizePolicy[1] = iWidget->sizePolicy().verticalPolicy();
  if (auto* combo = qobject_cast<const QComboBox*>(iWidget)) {
    for (int i = 0; i < combo->count(); ++i) node.items << combo->itemText(i);
    node.value = combo->currentIndex();
  } else if (auto* button = qobject_cast<const QAbstractButton*>(iWidget)) {
    node.text = button->text();
    node.icon = button->icon();
    node.checkable = button->isCheckable();
    node.checked = button->isChecked();
    if (auto* push = qobject_cast<const QPushButton*>(iWidget)) node.flat = push->isFlat();
    if (auto* tool = qobject_cast<const QToolButton*>(iWidget)) node.autoRaise = tool->autoRaise();
  } else if (auto* slider = qobject_cast<const QSlider*>(iWidget)) {
    node.minimum = slider->minimum();
    node.maximum = slider->maximum();
    node.value = slider->value();
  } else if (auto* spin = qobject_cast<const QSpinBox*>(iWidget)) {
    node.minimum = spin->minimum();
    node.maximum = spin->maximum();
    node.value = spin->value();
  } else if (auto* decimal = qobject_cast<const QDoubleSpinBox*>(iWidget)) {
    node.decimals = decimal->decimals();
    node.decimalMinimum = decimal->minimum();
    node.decimalMaximum = decimal->maximum();
    node.decimalValue = decimal->value();
  } else if (auto* line = qobject_cast<const QLineEdit*>(iWidget)) {
    node.text = line->text();
  } else if (auto* label = qobject_cast<const QLabel*>(iWidget)) {
    node.text = label->text();
  } else if (auto* tabs = qobject_cast<const QTabWidget*>(iWidget)) {
    for (int i = 0; i < tabs->count(); ++i) {
      node.items << tabs->tabText(i);
      // Pages and tab texts are appended together, since Make pairs them by position.
      node.pages.push_back(RecordWidget(tabs->widget(i)));
    }
    node.value = tabs->currentIndex();
  } else if (auto* area = qobject_cast<const QScrollArea*>(iWidget)) {
    node.resizable = area->widgetResizable();
    if (area->widget()) node.pages.push_back(RecordWidget(area->widget()));
  } else if (!IsLeaf(node.cls) && iWidget->layout()) {
    // Children are reached through the layout, so a child placed by hand in no layout is not
    // recorded.
    node.layout = RecordLayout(iWidget->layout());
  }
  _widgets[index] = std::move(node);
  return index;
}

// A layout is appended after its contents, so nested layouts have lower indexes than the one
// around them; callers must keep the returned index.
int HandQtTree::RecordLayout(const QLayout* iLayout) {
  Layout layout;
  const auto* grid = qobject_cast<const QGridLayout*>(iLayout);
  const auto* box = qobject_cast<const QBoxLayout*>(iLayout);
  layout.grid = grid != nullptr;
  layout.direction = box ? box->direction() : 0;
  layout.spacing = iLayout->spacing();
  layout.sizeConstraint = iLayout->sizeConstraint();
  iLayout->getContentsMargins(&layout.margins[0], &layout.margins[1], &layout.margins[2], &layout.margins[3]);
  if (grid)
    for (int column = 0; column < grid->columnCount(); ++column)
      layout.columnStretches.push_back(grid->columnStretch(column));
  for (int i = 0; i < iLayout->count(); ++i) {
    QLayoutItem* entry = iLayout->itemAt(i);
    Item item;
    item.alignment = static_cast<int>(entry->alignment());
    if (grid) grid->getItemPosition(i, &item.row, &item.column, &item.rowSpan, &item.columnSpan);
    if (box) item.stretch = box->stretch(i);
    if (entry->widget())
      item.widget = RecordWidget(entry->widget());
    else if (entry->layout())
      item.layout = RecordLayout(entry->layout());
    // A spacer is neither widget nor layout; it is still added, so the order of the items is kept.
    layout.items.push_back(item);
  }
  _layouts.push_back(std::move(layout));
  return static_cast<int>(_layouts.size()) - 1;
}

// The list gets its full size first, because Make stores each widget at its recorded index and not
// in the order of creation. The window is made without a parent, and nothing here deletes it.
HandQtTree::Built HandQtTree::Build() const {
  Built built;
  built.widgets.resize(_widgets.size(), nullptr);
  built.window = Make(0, built.widgets);
  return built;
}

// Widgets start without a parent; the layout, tab widget or scroll area they are put in adopts
// them. The class name must match exactly, and a name with no branch, such as "QFrame", gives a
// plain QWidget.
QWidget* HandQtTree::Make(int iIndex, std::vector<QWidget*>& ioMade) const {
  const Node& node = _widgets[iIndex];
  QWidget* widget = nullptr;
  if (node.cls == "QComboBox") {
    auto* combo = new QComboBox;
    // The items must be there before the index is set, since a combo box has no entry to select
    // while it is empty.
    combo->addItems(node.items);
    combo->setCurrentIndex(node.value);
    widget = combo;
  } else if (node.cls == "QCheckBox") {
    auto* box = new QCheckBox(node.text);
    box->setChecked(node.checked);
    widget = box;
  } else if (node.cls == "QPushButton" || node.cls == "QToolButton") {
    QAbstractButton* button = nullptr;
    if (node.cls == "QPushButton") {
      auto* push = new QPushButton;
      // Push buttons in a dialog are auto-default unless told otherwise, which lets Enter trigger
      // them and can enlarge their size hint.
      push->setAutoDefault(false);
      push->setFlat(node.flat);
      button = push;
    } else {
      auto* tool = new QToolButton;
      tool->setAutoRaise(node.autoRaise);
      button = tool;
    }
    // Must come before setChecked, which a button that is not checkable ignores.
    button->setCheckable(node.checkable);
    button->setChecked(node.checked);
    button->setIcon(node.icon);
    button->setText(node.text);
    widget = button;
  } else if (node.cls == "QSlider") {
    auto* slider = new QSlider(Qt::Horizontal);
    // The range goes before the value: under the default range of 0 to 99, a value of 250 would be
    // cut to 99.
    slider->setRange(node.minimum, node.maximum);
    slider->setValue(node.value);
    widget = slider;
  } else if (node.cls == "QSpinBox") {
    auto* spin = new QSpinBox;
    spin->setRange(node.minimum, node.maximum);
    spin->setValue(node.value);
    widget = spin;
  } else if (node.cls == "QDoubleSpinBox") {
    auto* decimal = new QDoubleSpinBox;
    // Decimals go first, because range and value are rounded to them: with the default of 2, a
    // value of 0.001 would become 0.
    decimal->setDecimals(node.decimals);
    decimal->setRange(node.decimalMinimum, node.decimalMaximum);
    decimal->setValue(node.decimalValue);
    widget = decimal;
  } else if (node.cls == "QLineEdit") {
    widget = new QLineEdit(node.text);
  } else if (node.cls == "QLabel") {
    widget = new QLabel(node.text);
  } else if (node.cls == "QTabWidget") {
    auto* tabs = new QTabWidget;
    for (std::size_t i = 0; i < node.pages.size(); ++i)
      tabs->addTab(Make(node.pages[i], ioMade), node.items[static_cast<qsizetype>(i)]);
    // Set once the pages exist; adding the first page makes it current, whatever was recorded.
    tabs->setCurrentIndex(node.value);
    widget = tabs;
  } else if (node.cls == "QScrollArea") {
    auto* area = new QScrollArea;
    area->setWidgetResizable(node.resizable);
    if (!node.pages.empty()) area->setWidget(Make(node.pages.front(), ioMade));
    widget = area;
  } else if (node.cls == "QDialog") {
    widget = new QDialog;
  } else {
    widget = new QWidget;
  }
  widget->setObjectName(node.name);
  if (!node.toolTip.isEmpty()) widget->setToolTip(node.toolTip);
  widget->setSizePolicy(static_cast<QSizePolicy::Policy>(node.sizePolicy[0]),
                        static_cast<QSizePolicy::Policy>(node.sizePolicy[1]));
  if (node.disabled) widget->setEnabled(false);
  // Hiding before the widget has a parent marks it as explicitly hidden, so it stays hidden when
  // the window is shown.
  if (node.hidden) widget->hide();
  if (node.flags) widget->setWindowFlags(static_cast<Qt::WindowFlags>(node.flags));
  if (!node.title.isEmpty()) widget->setWindowTitle(node.title);
  // A negative index means no layout was recorded. The layout is built with the widget as owner,
  // which makes the widgets put in it children of this one.
  if (node.layout >= 0) MakeLayout(node.layout, widget, ioMade);
  ioMade[iIndex] = widget;
  return widget;
}

// Exactly one of grid and box is set, and the item loop relies on it. iOwner is null for a nested
// layout, which gets its parent when it is added to the outer one.
QLayout* HandQtTree::MakeLayout(int iIndex, QWidget* iOwner, std::vector<QWidget*>& ioMade) const {
  const Layout& recorded = _layouts[iIndex];
  QGridLayout* grid = nullptr;
  QBoxLayout* box = nullptr;
  QLayout* layout = nullptr;
  if (recorded.grid)
    layout = grid = new QGridLayout(iOwner);
  else
    layout = box = new QBoxLayout(static_cast<QBoxLayout::Direction>(recorded.direction), iOwner);
  layout->setContentsMargins(recorded.margins[0], recorded.margins[1], recorded.margins[2], recorded.margins[3]);
  // QGridLayout reports -1 when its horizontal and vertical spacing differ; a negative value
  // leaves the style's default in place.
  if (recorded.spacing >= 0) layout->setSpacing(recorded.spacing);
  layout->setSizeConstraint(static_cast<QLayout::SizeConstraint>(recorded.sizeConstraint));
  // The test of grid ends the loop at once for a box. Zero stretches are skipped because zero is
  // already the default.
  for (std::size_t column = 0; grid && column < recorded.columnStretches.size(); ++column)
    if (recorded.columnStretches[column])
      grid->setColumnStretch(static_cast<int>(column), recorded.columnStretches[column]);
  for (const Item& item : recorded.items) {
    const auto alignment = static_cast<Qt::Alignment>(item.alignment);
    if (item.widget >= 0) {
      QWidget* child = Make(item.widget, ioMade);
      if (grid)
        grid->addWidget(child, item.row, item.column, item.rowSpan, item.columnSpan, alignment);
      else
        box->addWidget(child, item.stretch, alignment);
    } else if (item.layout >= 0) {
      // Filled before it is added; its widgets get their parent when the outer layout, itself
      // attached to a widget, takes it in.
      QLayout* child = MakeLayout(item.layout, nullptr, ioMade);
      if (grid)
        grid->addLayout(child, item.row, item.column, item.rowSpan, item.columnSpan);
      else
        box->addLayout(child, item.stretch);
    } else if (box) {
      // What is left is a spacer, rebuilt from its stretch factor. A grid can leave it out, since
      // its other items carry their own row and column.
      box->addStretch(item.stretch);
    }
  }
  return layout;
}
