#pragma once
// Instantiates the content of one compiled style (or sub-template) under its owner: creates the
// elements through their class builders, sets their attributes, applies the styles of nested
// templated controls, installs bindings and connections and places widget-valued owner
// properties. Every fault is reported with its file and line and skips only the faulty part.
#include <string>
#include <vector>

#include "KORSYPTemplateNode.h"

class KORSYPStyleFile;
class KORSYPTemplateInstance;
class KORVidCtl;
class KORVidWidget;

class KORSYPTemplateBuilder {
 public:
  KORSYPTemplateBuilder(KORVidCtl* iOwner, const KORSYPStyleFile& iFile, KORSYPTemplateInstance& iInstance);

  void Build(const KORSYPTemplateNode& iContent);

 private:
  using Node = KORSYPTemplateNode;
  using Attribute = KORSYPTemplateNode::Attribute;

  // A null parent stands for the owner.
  void BuildChildren(const Node& iNode, KORVidWidget* iParent);
  void BuildElement(const Node& iNode, KORVidWidget* iParent);
  void BuildPlace(const Node& iNode, KORVidWidget* iParent);
  // Hands the child to the parent, marking the attributes the parent takes as placement.
  void Append(const Node& iNode, KORVidWidget* iParent, KORVidWidget* iChild);
  // Properties the element's class does not have, or has read-only: reported, then skipped.
  static bool IsSettable(const Attribute& iAttribute);
  void CheckProperties(const Node& iNode);
  void SetConstant(const Node& iNode, KORVidWidget* iWidget, const Attribute& iAttribute);
  void ApplyOwnStyle(const Node& iNode, KORVidWidget* iWidget);
  void Bind(const Node& iNode, KORVidWidget* iWidget, const Attribute& iAttribute);
  void Connect(const Node& iNode, KORVidWidget* iWidget, const Attribute& iAttribute);
  // label="@Key" names the widget at once; label="Name" once the whole template is built, since
  // the label it names may come after it.
  void SetLabel(const Node& iNode, KORVidWidget* iWidget);
  void ResolveLabels();
  void Report(const Node& iNode, const std::string& iFault) const;

  struct PendingLabel {
    const Node* node;
    const Attribute* label;
    KORVidWidget* widget;
  };

  KORVidCtl* _owner;
  const KORSYPMetaClassBuilder* _ownerBuilder;  // of the owner's adapter
  const KORSYPStyleFile& _file;
  KORSYPTemplateInstance& _instance;
  std::vector<PendingLabel> _labels;
};
