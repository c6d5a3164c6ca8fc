#include "KORSYPTemplateBuilder.h"

#include "KORSYPStyleFile.h"
#include "kor/KORFailureReport.h"
#include "kor/KORMsgCatalog.h"
#include "kor/KORSYPBindHandler.h"
#include "kor/KORSYPChildPlacement.h"
#include "kor/KORSYPIntrospectableAdapter.h"
#include "kor/KORSYPTemplateInstance.h"
#include "kor/KORVidCtl.h"

namespace {
using Role = KORSYPTemplateNode::Role;

const KORSYPMetaClassBuilder* BuilderOf(KORVidWidget* iWidget) {
  const KORSYPIntrospectableAdapter* adapter = iWidget->GetIntrospectableAdapter();
  return adapter ? adapter->GetBuilder() : nullptr;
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
    : _owner(iOwner), _ownerBuilder(BuilderOf(iOwner)), _file(iFile), _instance(iInstance) {}

void KORSYPTemplateBuilder::Build(const Node& iContent) {
  _owner->ReserveSypNamedObjects(iContent.GetNameCount());
  _owner->ReserveChildren(iContent.GetWidgetChildCount());
  BuildChildren(iContent, nullptr);
  ResolveLabels();
}

void KORSYPTemplateBuilder::BuildChildren(const Node& iNode, KORVidWidget* iParent) {
  for (const Node& child : iNode.GetChildren()) {
    switch (child.GetKind()) {
      case Node::Kind::Template:
        // Sub-templates are instantiated only when asked for by name.
        if (iNode.GetTag() != "style") Report(child, "a <template> belongs directly in a <style>");
        break;
      case Node::Kind::Place: BuildPlace(child, iParent); break;
      default: BuildElement(child, iParent); break;
    }
  }
}

bool KORSYPTemplateBuilder::IsSettable(const Attribute& iAttribute) {
  return (iAttribute.role == Role::Value || iAttribute.role == Role::PlaceProperty) && !iAttribute.placed &&
         iAttribute.entry && !iAttribute.entry->readOnly;
}

void KORSYPTemplateBuilder::BuildElement(const Node& iNode, KORVidWidget* iParent) {
  if (NestingLevel::Count() >= KORSYPStyleFile::kMaxDepth) {
    Report(iNode, "widgets nested deeper than " + std::to_string(KORSYPStyleFile::kMaxDepth) +
                      " levels through the styles of nested controls");
    return;
  }
  const NestingLevel level;
  const KORSYPMetaClassBuilder* builder = iNode.GetBuilder();
  if (!builder) {
    Report(iNode, "unknown class " + iNode.GetTag());
    return;
  }
  KORBaseUnknown* object = builder->CreateInstance();
  KORVidWidget* widget = KORCast<KORVidWidget>(object);
  if (!widget) {
    Report(iNode, "class " + iNode.GetTag() + " cannot be created by a template");
    if (object) object->Release();
    return;
  }
  Append(iNode, iParent, widget);
  if (const Attribute* name = iNode.Find(Role::Name)) {
    widget->SetName(name->value);
    _owner->RegisterSypNamedObject(name->value, widget);
  }
  iNode.ForElement(BuilderOf(widget));
  iNode.ForOwner(_ownerBuilder);
  CheckProperties(iNode);
  SetLabel(iNode, widget);
  const std::vector<Attribute>& attributes = iNode.GetAttributes();
  // Constants first: a nested control's own style and TemplateDataUpdated depend on them.
  for (const Attribute& attribute : attributes)
    if (IsSettable(attribute) && !attribute.isBinding) SetConstant(iNode, widget, attribute);
  ApplyOwnStyle(iNode, widget);
  for (const Attribute& attribute : attributes)
    if (IsSettable(attribute) && attribute.isBinding) Bind(iNode, widget, attribute);
  for (const Attribute& attribute : attributes)
    if (attribute.role == Role::Connection && !attribute.placed) Connect(iNode, widget, attribute);
  widget->ReserveChildren(iNode.GetWidgetChildCount());
  BuildChildren(iNode, widget);
}

void KORSYPTemplateBuilder::CheckProperties(const Node& iNode) {
  for (const Attribute& attribute : iNode.GetAttributes()) {
    if ((attribute.role != Role::Value && attribute.role != Role::PlaceProperty) || attribute.placed) continue;
    if (!attribute.entry)
      Report(iNode, "unknown property " + attribute.name + " of " + iNode.GetTag());
    else if (attribute.entry->readOnly)
      Report(iNode, "read-only property " + attribute.name + " of " + iNode.GetTag());
  }
}

void KORSYPTemplateBuilder::BuildPlace(const Node& iNode, KORVidWidget* iParent) {
  iNode.ForOwner(_ownerBuilder);
  const Attribute* property = iNode.Find(Role::PlaceProperty);
  const std::string name = property ? property->value : std::string();
  const KORSYPPropertyEntry* entry = property ? property->ownerEntry : nullptr;
  if (!entry) {
    Report(iNode, "unknown property " + name + " of " + _owner->IsA());
    return;
  }
  if (entry->type != KORSYPValueType::Widget) {
    Report(iNode, "type mismatch: " + name + " is not a widget property");
    return;
  }
  KORSYPValue value;
  _owner->GetIntrospectableAdapter()->GetProperty(entry, value);
  KORVidWidget* widget = value.ToWidget();
  if (!widget) return;
  Append(iNode, iParent, widget);
  for (const Attribute& attribute : iNode.GetAttributes())
    if (attribute.role != Role::PlaceProperty && !attribute.placed)
      Report(iNode, "unknown attribute " + attribute.name + " of <place>");
}

void KORSYPTemplateBuilder::Append(const Node& iNode, KORVidWidget* iParent, KORVidWidget* iChild) {
  KORVidWidget* parent = iParent ? iParent : _owner;
  KORSYPChildPlacement* host = iNode.PlaceUnder(parent);
  if (!host) {
    parent->AppendChild(iChild);
    return;
  }
  std::string fault;
  if (!host->AppendPlacedChild(iChild, iNode.GetPlacement(), fault)) Report(iNode, fault);
}

void KORSYPTemplateBuilder::SetConstant(const Node& iNode, KORVidWidget* iWidget, const Attribute& iAttribute) {
  const KORSYPPropertyEntry* property = iAttribute.entry;
  // A message depends on the owner's catalogs, so it is read at each use; other texts once.
  std::string message;
  KORSYPValue read;
  if (iAttribute.isMessage) {
    message = KORMsgCatalog::BuildResourceMessage(_owner, iAttribute.tail, iAttribute.tail).str();
    read = KORSYPValue::FromText(property->type, message);
  }
  const KORSYPValue& value = iAttribute.isMessage ? read : iAttribute.constant;
  if (value.IsNone()) {
    Report(iNode, "type mismatch: \"" + (iAttribute.isMessage ? message : iAttribute.value) + "\" is not a " +
                      KORSYPValue::TypeName(property->type) + " for " + iAttribute.name);
    return;
  }
  iWidget->GetIntrospectableAdapter()->SetProperty(property, value);
}

void KORSYPTemplateBuilder::ApplyOwnStyle(const Node& iNode, KORVidWidget* iWidget) {
  const Attribute* style = iNode.Find(Role::Style);
  auto* control = KORCast<KORVidCtl>(iWidget);
  if (!control) {
    if (style) Report(iNode, "style given to " + iNode.GetTag() + ", which is not a templated control");
    return;
  }
  // Without a style attribute only a class with styles of its own here gets one: a toolkit
  // control must not pick up a style the file holds for one of its bases (KORVidCtl).
  if (!style && !_file.HasOwnStylesFor(control->GetMetaObject())) return;
  const char* styleName = style ? style->value.c_str() : "Default";
  if (!_file.FindStyle(control->GetMetaObject(), styleName)) {
    Report(iNode, "unknown style " + iNode.GetTag() + "/" + styleName);
    return;
  }
  control->SetCustomStyle(_file.GetName().c_str(), styleName, "");
}

void KORSYPTemplateBuilder::Bind(const Node& iNode, KORVidWidget* iWidget, const Attribute& iAttribute) {
  std::string fault;
  if (!_instance.Bind(_owner, iWidget, iAttribute.entry, iAttribute.value, iAttribute.expression, iAttribute.ownerEntry,
                      iAttribute.rule, fault))
    Report(iNode, fault);
}

void KORSYPTemplateBuilder::Connect(const Node& iNode, KORVidWidget* iWidget, const Attribute& iAttribute) {
  const KORSYPMetaClassBuilder::EventEntry* event = iAttribute.event;
  if (!event) {
    Report(iNode, "unknown event " + iAttribute.tail.str() + " of " + iNode.GetTag());
    return;
  }
  const KORSYPMetaClassBuilder::HandlerEntry* handler = iAttribute.handler;
  if (!handler) {
    Report(iNode, "unknown handler " + iAttribute.value + " of " + _owner->IsA());
    return;
  }
  KORSYPBindWeakHandler(iWidget, event->accessor ? event->accessor() : nullptr, _owner, &handler->method);
}

void KORSYPTemplateBuilder::SetLabel(const Node& iNode, KORVidWidget* iWidget) {
  const Attribute* label = iNode.Find(Role::Label);
  if (!label || label->value.empty()) return;
  if (!label->isMessage) return _labels.push_back({&iNode, label, iWidget});
  iWidget->SetLabel(KORMsgCatalog::BuildResourceMessage(_owner, label->tail, label->tail));
}

void KORSYPTemplateBuilder::ResolveLabels() {
  for (const PendingLabel& pending : _labels) {
    const std::string& name = pending.label->value;
    auto* label = KORCast<KORVidWidget>(_owner->TryRetrieveSypNamedObject(name.c_str()));
    if (label && label != pending.widget)
      pending.widget->SetLabelWidget(label);
    else
      Report(*pending.node, "unknown label " + name + " of " + pending.node->GetTag());
  }
}

void KORSYPTemplateBuilder::Report(const Node& iNode, const std::string& iFault) const {
  KOR_REPORT(_file.Describe(iNode.GetLine(), iFault).c_str());
}
