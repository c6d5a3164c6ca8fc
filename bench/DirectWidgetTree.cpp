/*
 * Flattens a live widget tree into a list of nodes and builds a similar tree from it. Record walks
 * depth first and stores each parent before its children, keeping the parent as an index into the
 * list; Build makes a single pass and relies on that order to find every parent already made.
 * KindOf and Make are counterparts: a kind chosen by the first has to be constructed by the
 * second.
 */
#include "DirectWidgetTree.h"

#include "kor/KORCommand.h"
#include "kor/KORVidCtlButtonIcon.h"
#include "kor/KORVidCtlCheckBox.h"
#include "kor/KORVidCtlDoubleSpinBox.h"
#include "kor/KORVidCtlLineEditor.h"
#include "kor/KORVidCtlScrollableArea.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "kor/KORVidCtlSlider.h"
#include "kor/KORVidCtlSpinBox.h"
#include "kor/KORVidCtlTab.h"
#include "kor/KORVidFraPanel.h"
#include "kor/KORVidGPLabel.h"
#include "kor/KORVidLayGrid.h"
#include "kor/KORVidLayStack.h"

DirectWidgetTree DirectWidgetTree::Record(const KORVidWidget* iRoot) {
  DirectWidgetTree tree;
  if (iRoot) tree.RecordInto(iRoot, -1);
  return tree;
}

void DirectWidgetTree::RecordInto(const KORVidWidget* iWidget, int iParent) {
  // The size before the push is this node's own index, which the children receive as their parent.
  // A root with children A and B, where A holds C, is stored as root, A, C, B with parents -1, 0,
  // 1, 0.
  const int index = Size();
  _nodes.push_back({KindOf(iWidget), iWidget->GetName().str(), TextOf(iWidget), iWidget->GetVisibleFlag(),
                    iWidget->GetEnableFlag(), iParent});
  for (int i = 0; i < iWidget->GetChildCount(); ++i) RecordInto(iWidget->GetChild(i), index);
}

// Most derived toolkit classes first.
DirectWidgetTree::Kind DirectWidgetTree::KindOf(const KORVidWidget* iWidget) {
  if (KORCast<KORVidFraPanel>(iWidget)) return Kind::Panel;
  if (KORCast<KORVidCtlButtonIcon>(iWidget)) return Kind::ButtonIcon;
  if (KORCast<KORVidCtlButton>(iWidget)) return Kind::Button;
  if (KORCast<KORVidCtlCheckBox>(iWidget)) return Kind::CheckBox;
  if (KORCast<KORVidCtlSimpleCombo>(iWidget)) return Kind::Combo;
  if (KORCast<KORVidCtlSlider>(iWidget)) return Kind::Slider;
  if (KORCast<KORVidCtlSpinBox>(iWidget)) return Kind::SpinBox;
  if (KORCast<KORVidCtlDoubleSpinBox>(iWidget)) return Kind::DoubleSpinBox;
  if (KORCast<KORVidCtlLineEditor>(iWidget)) return Kind::LineEditor;
  if (KORCast<KORVidCtlTab>(iWidget)) return Kind::Tab;
  if (KORCast<KORVidCtlScrollableArea>(iWidget)) return Kind::ScrollableArea;
  if (KORCast<KORVidGPLabel>(iWidget)) return Kind::Label;
  if (KORCast<KORVidLayGrid>(iWidget)) return Kind::Grid;
  if (KORCast<KORVidLayStack>(iWidget)) return Kind::Stack;
  // Fallback once the specific classes have failed; tested earlier, it would claim those that
  // derive from it.
  if (KORCast<KORVidCtl>(iWidget)) return Kind::Control;
  return Kind::Widget;
}

std::string DirectWidgetTree::TextOf(const KORVidWidget* iWidget) {
  if (const auto* label = KORCast<KORVidGPLabel>(iWidget)) return label->GetText().str();
  if (const auto* button = KORCast<KORVidCtlButton>(iWidget)) return button->GetText().str();
  return {};
}

// Only the panel receives the command; the other widgets start without a parent and are attached
// by Build. Text is put back for plain buttons and labels alone, the rest get just their name.
KORVidWidget* DirectWidgetTree::Make(const Node& iNode, KORCommand* iCommand) {
  const KORString name(iNode.name.c_str());
  switch (iNode.kind) {
    case Kind::Panel: return new KORVidFraPanel(iCommand, name, 0, 0);
    case Kind::Button: {
      auto* button = new KORVidCtlButton(nullptr, name);
      button->SetText(iNode.text);
      return button;
    }
    case Kind::ButtonIcon: return new KORVidCtlButtonIcon(nullptr, name);
    case Kind::CheckBox: return new KORVidCtlCheckBox(nullptr, name);
    case Kind::Combo: return new KORVidCtlSimpleCombo(nullptr, name);
    case Kind::Slider: return new KORVidCtlSlider(nullptr, name);
    case Kind::SpinBox: return new KORVidCtlSpinBox(nullptr, name);
    case Kind::DoubleSpinBox: return new KORVidCtlDoubleSpinBox(nullptr, name);
    case Kind::LineEditor: return new KORVidCtlLineEditor(nullptr, name);
    case Kind::Tab: return new KORVidCtlTab(nullptr, name);
    case Kind::ScrollableArea: return new KORVidCtlScrollableArea(nullptr, name);
    case Kind::Label: {
      auto* label = new KORVidGPLabel(nullptr, name);
      label->SetText(iNode.text);
      return label;
    }
    case Kind::Grid: return new KORVidLayGrid(nullptr, name);
    case Kind::Stack: return new KORVidLayStack(nullptr, name);
    case Kind::Control: return new KORVidCtl(nullptr, name);
    case Kind::Widget: break;
  }
  // Reached by Kind::Widget, the kind KindOf answers when none of its casts succeeds.
  return new KORVidWidget(nullptr, name);
}

KORVidWidget* DirectWidgetTree::Build(KORCommand* iCommand) const {
  std::vector<KORVidWidget*> made;
  made.reserve(_nodes.size());
  for (const Node& node : _nodes) {
    KORVidWidget* widget = Make(node, iCommand);
    widget->SetVisibleFlag(node.visible);
    widget->SetEnableFlag(node.enabled);
    if (node.parent >= 0) {
      KORVidWidget* parent = made[static_cast<std::size_t>(node.parent)];
      if (auto* window = KORCast<KORVidFraWindow>(parent))
        window->SetApplicativeWidget(widget);
      else
        parent->AppendChild(widget);
    }
    made.push_back(widget);
  }
  // The first node is the root, through which the rest is reached; an empty record, as from a null
  // root, yields null.
  return made.empty() ? nullptr : made.front();
}
