#pragma once
// Instantiates the content of one style (or sub-template) under its owner: creates the
// elements through their class builders, sets their attributes, applies the styles of nested
// templated controls, installs bindings and connections and places widget-valued owner
// properties. Every fault is reported with its file and line and skips only the faulty part.
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

class KORSYPStyleFile;
class KORSYPTemplateInstance;
class KORVidCtl;
class KORVidWidget;

class KORSYPTemplateBuilder {
 public:
  KORSYPTemplateBuilder(KORVidCtl* iOwner, const KORSYPStyleFile& iFile, KORSYPTemplateInstance& iInstance);

  void Build(const pugi::xml_node& iContent);

 private:
  struct Attribute {
    std::string name;
    std::string value;
  };

  // A null parent stands for the owner.
  void BuildChildren(const pugi::xml_node& iNode, KORVidWidget* iParent);
  void BuildElement(const pugi::xml_node& iNode, KORVidWidget* iParent);
  void BuildPlace(const pugi::xml_node& iNode, KORVidWidget* iParent);
  // Hands the child to the parent; returns the attributes the parent took as placement.
  std::set<std::string> Append(const pugi::xml_node& iNode, KORVidWidget* iParent, KORVidWidget* iChild);
  void SetConstant(const pugi::xml_node& iNode, KORVidWidget* iWidget, const Attribute& iAttribute);
  void ApplyOwnStyle(const pugi::xml_node& iNode, KORVidWidget* iWidget);
  void Bind(const pugi::xml_node& iNode, KORVidWidget* iWidget, const Attribute& iAttribute);
  void Connect(const pugi::xml_node& iNode, KORVidWidget* iWidget, const Attribute& iAttribute);
  // label="@Key" names the widget at once; label="Name" once the whole template is built, since
  // the label it names may come after it.
  void SetLabel(const pugi::xml_node& iNode, KORVidWidget* iWidget);
  void ResolveLabels();
  void Report(const pugi::xml_node& iNode, const std::string& iFault) const;

  struct PendingLabel {
    pugi::xml_node node;
    KORVidWidget* widget;
  };

  KORVidCtl* _owner;
  const KORSYPStyleFile& _file;
  KORSYPTemplateInstance& _instance;
  std::vector<PendingLabel> _labels;
};
