#include "KORSYPTemplateBuilder.h"

#include "KORSYPStyleFile.h"
#include "kor/KORDictionary.h"
#include "kor/KORFailureReport.h"
#include "kor/KORMsgCatalog.h"
#include "kor/KORSYPBindHandler.h"
#include "kor/KORSYPBinding.h"
#include "kor/KORSYPChildPlacement.h"
#include "kor/KORSYPIntrospectableAdapter.h"
#include "kor/KORSYPMetaClassBuilder.h"
#include "kor/KORSYPTemplateInstance.h"
#include "kor/KORVidCtl.h"

namespace {
constexpr const char kEventPrefix[] = "on.";

bool IsConnection(const std::string& iName) { return iName.rfind(kEventPrefix, 0) == 0; }

const KORSYPPropertyEntry* FindProperty(KORVidWidget* iWidget, const std::string& iName) {
  KORSYPIntrospectableAdapter* adapter = iWidget->GetIntrospectableAdapter();
  return adapter ? adapter->FindProperty(iName) : nullptr;
}

// Elements being built, counted on through the styles of nested templated controls: a chain of
// styles, each holding the next, nests as deep as one file could.
class NestingLevel {
 public:
  NestingLevel() { ++Count(); }
  ~NestingLevel() { --Count(); }
  NestingLevel(const NestingLevel&) = delete;
  NestingLevel& operator=(const NestingLevel&) = delete;
  static int& Count() {
    static int count = 0;
    return count;
  }
};
}  // namespace

KORSYPTemplateBuilder::KORSYPTemplateBuilder(KORVidCtl* iOwner, const KORSYPStyleFile& iFile,
                                             KORSYPTemplateInstance& iInstance)
    : _owner(iOwner), _file(iFile), _instance(iInstance) {}

void KORSYPTemplateBuilder::Build(const pugi::xml_node& iContent) {
  BuildChildren(iContent, nullptr);
  ResolveLabels();
}

void KORSYPTemplateBuilder::BuildChildren(const pugi::xml_node& iNode, KORVidWidget* iParent) {
  for (const pugi::xml_node& child : iNode.children()) {
    if (child.type() != pugi::node_element) continue;
    const std::string name = child.name();
    if (name == "template") {
      // Sub-templates are instantiated only when asked for by name.
      if (std::string(iNode.name()) != "style") Report(child, "a <template> belongs directly in a <style>");
    } else if (name == "place") {
      BuildPlace(child, iParent);
    } else {
      BuildElement(child, iParent);
    }
  }
}

void KORSYPTemplateBuilder::BuildElement(const pugi::xml_node& iNode, KORVidWidget* iParent) {
  if (NestingLevel::Count() >= KORSYPStyleFile::kMaxDepth) {
    Report(iNode, "widgets nested deeper than " + std::to_string(KORSYPStyleFile::kMaxDepth) +
                      " levels through the styles of nested controls");
    return;
  }
  const NestingLevel level;
  const std::string className = iNode.name();
  const KORSYPMetaClassBuilder* builder = KORDictionary::GetBuilder(className);
  if (!builder) {
    Report(iNode, "unknown class " + className);
    return;
  }
  KORBaseUnknown* object = builder->CreateInstance();
  KORVidWidget* widget = KORCast<KORVidWidget>(object);
  if (!widget) {
    Report(iNode, "class " + className + " cannot be created by a template");
    if (object) object->Release();
    return;
  }
  const std::set<std::string> placement = Append(iNode, iParent, widget);
  if (const pugi::xml_attribute name = iNode.attribute("name")) {
    widget->SetName(name.value());
    _owner->RegisterSypNamedObject(name.value(), widget);
  }

  std::vector<Attribute> constants, bindings, connections;
  for (const pugi::xml_attribute& attribute : iNode.attributes()) {
    Attribute entry{attribute.name(), attribute.value()};
    if (entry.name == "name" || entry.name == "style" || entry.name == "label" || placement.count(entry.name)) continue;
    if (IsConnection(entry.name)) {
      connections.push_back(std::move(entry));
      continue;
    }
    const KORSYPPropertyEntry* property = FindProperty(widget, entry.name);
    if (!property)
      Report(iNode, "unknown property " + entry.name + " of " + className);
    else if (property->readOnly)
      Report(iNode, "read-only property " + entry.name + " of " + className);
    else
      (KORSYPBinding::IsExpression(entry.value) ? bindings : constants).push_back(std::move(entry));
  }
  SetLabel(iNode, widget);
  // Constants first: a nested control's own style and TemplateDataUpdated depend on them.
  for (const Attribute& attribute : constants) SetConstant(iNode, widget, attribute);
  ApplyOwnStyle(iNode, widget);
  for (const Attribute& attribute : bindings) Bind(iNode, widget, attribute);
  for (const Attribute& attribute : connections) Connect(iNode, widget, attribute);
  BuildChildren(iNode, widget);
}

void KORSYPTemplateBuilder::BuildPlace(const pugi::xml_node& iNode, KORVidWidget* iParent) {
  const std::string property = iNode.attribute("property").value();
  const KORSYPPropertyEntry* entry = FindProperty(_owner, property);
  if (!entry) {
    Report(iNode, "unknown property " + property + " of " + _owner->IsA());
    return;
  }
  if (entry->type != KORSYPValueType::Widget) {
    Report(iNode, "type mismatch: " + property + " is not a widget property");
    return;
  }
  KORSYPValue value;
  _owner->GetIntrospectableAdapter()->GetProperty(property, value);
  KORVidWidget* widget = value.ToWidget();
  if (!widget) return;
  const std::set<std::string> placement = Append(iNode, iParent, widget);
  for (const pugi::xml_attribute& attribute : iNode.attributes()) {
    const std::string name = attribute.name();
    if (name != "property" && !placement.count(name)) Report(iNode, "unknown attribute " + name + " of <place>");
  }
}

std::set<std::string> KORSYPTemplateBuilder::Append(const pugi::xml_node& iNode, KORVidWidget* iParent,
                                                    KORVidWidget* iChild) {
  KORVidWidget* parent = iParent ? iParent : _owner;
  auto* host = dynamic_cast<KORSYPChildPlacement*>(parent);
  if (!host) {
    parent->AppendChild(iChild);
    return {};
  }
  std::set<std::string> names;
  std::map<std::string, std::string> placement;
  for (const pugi::xml_attribute& attribute : iNode.attributes()) {
    if (!host->IsPlacementAttribute(attribute.name())) continue;
    names.insert(attribute.name());
    placement[attribute.name()] = attribute.value();
  }
  std::string fault;
  if (!host->AppendPlacedChild(iChild, placement, fault)) Report(iNode, fault);
  return names;
}

void KORSYPTemplateBuilder::SetConstant(const pugi::xml_node& iNode, KORVidWidget* iWidget,
                                        const Attribute& iAttribute) {
  std::string text = iAttribute.value;
  if (!text.empty() && text.front() == '@') {
    const KORUnicodeString key = text.substr(1);
    text = KORMsgCatalog::BuildResourceMessage(_owner, key, key).str();
  }
  const KORSYPPropertyEntry* property = FindProperty(iWidget, iAttribute.name);
  const KORSYPValue value = KORSYPValue::FromText(property->type, text);
  if (value.IsNone()) {
    Report(iNode, "type mismatch: \"" + text + "\" is not a " + KORSYPValue::TypeName(property->type) + " for " +
                      iAttribute.name);
    return;
  }
  iWidget->GetIntrospectableAdapter()->SetProperty(iAttribute.name, value);
}

void KORSYPTemplateBuilder::ApplyOwnStyle(const pugi::xml_node& iNode, KORVidWidget* iWidget) {
  const pugi::xml_attribute style = iNode.attribute("style");
  auto* control = KORCast<KORVidCtl>(iWidget);
  if (!control) {
    if (style) Report(iNode, std::string("style given to ") + iNode.name() + ", which is not a templated control");
    return;
  }
  // Without a style attribute only a class with styles of its own here gets one: a toolkit
  // control must not pick up a style the file holds for one of its bases (KORVidCtl).
  if (!style && !_file.HasOwnStylesFor(control->GetMetaObject())) return;
  const std::string styleName = style ? style.value() : "Default";
  if (!_file.FindStyle(control->GetMetaObject(), styleName)) {
    Report(iNode, "unknown style " + std::string(iNode.name()) + "/" + styleName);
    return;
  }
  control->SetCustomStyle(_file.GetName().c_str(), styleName.c_str(), "");
}

void KORSYPTemplateBuilder::Bind(const pugi::xml_node& iNode, KORVidWidget* iWidget, const Attribute& iAttribute) {
  std::string fault;
  std::unique_ptr<KORSYPBinding> binding =
      KORSYPBinding::Create(_owner, iWidget, iAttribute.name, iAttribute.value, fault);
  if (binding)
    _instance.AddBinding(std::move(binding));
  else
    Report(iNode, fault);
}

void KORSYPTemplateBuilder::Connect(const pugi::xml_node& iNode, KORVidWidget* iWidget, const Attribute& iAttribute) {
  const std::string eventName = iAttribute.name.substr(sizeof kEventPrefix - 1);
  KORSYPIntrospectableAdapter* adapter = iWidget->GetIntrospectableAdapter();
  const KORSYPMetaClassBuilder::EventEntry* event = adapter ? adapter->GetBuilder()->FindEvent(eventName) : nullptr;
  if (!event) {
    Report(iNode, "unknown event " + eventName + " of " + iNode.name());
    return;
  }
  const KORSYPMetaClassBuilder::HandlerEntry* handler =
      _owner->GetIntrospectableAdapter()->GetBuilder()->FindHandler(iAttribute.value);
  if (!handler) {
    Report(iNode, "unknown handler " + iAttribute.value + " of " + _owner->IsA());
    return;
  }
  KORSYPBindWeakHandler(iWidget, event->accessor ? event->accessor() : nullptr, _owner, handler->method);
}

void KORSYPTemplateBuilder::SetLabel(const pugi::xml_node& iNode, KORVidWidget* iWidget) {
  const std::string label = iNode.attribute("label").value();
  if (label.empty()) return;
  if (label.front() != '@') return _labels.push_back({iNode, iWidget});
  const KORUnicodeString key = label.substr(1);
  iWidget->SetLabel(KORMsgCatalog::BuildResourceMessage(_owner, key, key));
}

void KORSYPTemplateBuilder::ResolveLabels() {
  for (const PendingLabel& pending : _labels) {
    const std::string name = pending.node.attribute("label").value();
    auto* label = KORCast<KORVidWidget>(_owner->TryRetrieveSypNamedObject(name));
    if (label && label != pending.widget)
      pending.widget->SetLabelWidget(label);
    else
      Report(pending.node, "unknown label " + name + " of " + pending.node.name());
  }
}

void KORSYPTemplateBuilder::Report(const pugi::xml_node& iNode, const std::string& iFault) const {
  KOR_REPORT(_file.Describe(iNode, iFault).c_str());
}
