/*
 * Turns the text of a style element into data that can be used repeatedly without parsing it
 * again. AddAttribute sorts and reads each attribute, and CountContent adds up the finished tree.
 * ForElement, ForOwner and PlaceUnder then resolve names against the classes met, writing to
 * mutable members of a const node. Each remembers just the last class, so alternating between two
 * classes resolves again every time.
 */
#include "KORSYPTemplateNode.h"

#include "kor/KORDictionary.h"
#include "kor/KORSYPChildPlacement.h"
#include "kor/KORVidWidget.h"

namespace {
constexpr std::string_view kEventPrefix = "on.";

// The match is exact and case-sensitive: "on.Click" is a connection, while "onClick" is an
// ordinary value.
KORSYPTemplateNode::Role RoleOf(std::string_view iName) {
  using Role = KORSYPTemplateNode::Role;
  if (iName == "name") return Role::Name;
  if (iName == "style") return Role::Style;
  if (iName == "label") return Role::Label;
  if (iName == "property") return Role::PlaceProperty;
  if (iName.starts_with(kEventPrefix)) return Role::Connection;
  return Role::Value;
}
}  // namespace

KORSYPTemplateNode::KORSYPTemplateNode(Kind iKind, std::string iTag, int iLine)
    : _kind(iKind), _tag(std::move(iTag)), _line(iLine) {}

void KORSYPTemplateNode::AddAttribute(std::string iName, std::string iValue) {
  Attribute attribute;
  attribute.role = RoleOf(iName);
  attribute.name = std::move(iName);
  attribute.value = std::move(iValue);
  attribute.isMessage = !attribute.value.empty() && attribute.value.front() == '@';
  // A connection's tail is its event even when its value starts with '@': "on.Click" gives
  // "Click". Otherwise "@Title" gives "Title".
  if (attribute.role == Role::Connection)
    attribute.tail = attribute.name.substr(kEventPrefix.size());
  else if (attribute.isMessage)
    attribute.tail = attribute.value.substr(1);
  // Names, styles, labels and connections are not treated as bindings, whatever their text looks
  // like.
  attribute.isBinding = (attribute.role == Role::Value || attribute.role == Role::PlaceProperty) &&
                        KORSYPBinding::IsExpression(attribute.value);
  if (attribute.isBinding) attribute.expression = KORSYPBinding::Read(attribute.value);
  _attributes.push_back(std::move(attribute));
}

// The returned reference holds until the next AddChild on this node, which may move the children.
KORSYPTemplateNode& KORSYPTemplateNode::AddChild(KORSYPTemplateNode iChild) {
  _children.push_back(std::move(iChild));
  return _children.back();
}

// Starts from zero, so it can be repeated. An element with a name and two bindings, holding a
// child with one binding, ends with three bindings, one name and one widget child.
void KORSYPTemplateNode::CountContent() {
  _bindingCount = 0;
  _nameCount = 0;
  _widgetChildCount = 0;
  if (_kind == Kind::Element) {
    for (const Attribute& attribute : _attributes) _bindingCount += attribute.isBinding ? 1 : 0;
    _nameCount = Find(Role::Name) ? 1 : 0;
  }
  // A place counts as a widget of its parent but brings no bindings or names.
  if (_kind == Kind::Place) return;
  for (KORSYPTemplateNode& child : _children) {
    // Sub-templates are counted as well, so their own totals are ready, though they are not added
    // here.
    child.CountContent();
    // Sub-templates are built on their own, into instances of their own.
    if (child._kind == Kind::Template) continue;
    ++_widgetChildCount;
    _bindingCount += child._bindingCount;
    _nameCount += child._nameCount;
  }
}

const KORSYPTemplateNode::Attribute* KORSYPTemplateNode::Find(Role iRole) const {
  for (const Attribute& attribute : _attributes)
    if (attribute.role == iRole) return &attribute;
  return nullptr;
}

const KORSYPTemplateNode* KORSYPTemplateNode::FindTemplate(std::string_view iName) const {
  for (const KORSYPTemplateNode& child : _children) {
    if (child._kind != Kind::Template) continue;
    const Attribute* name = child.Find(Role::Name);
    if (name && name->value == iName) return &child;
  }
  return nullptr;
}

// Looked up again while missing: a module loaded later may register the class.
const KORSYPMetaClassBuilder* KORSYPTemplateNode::GetBuilder() const {
  if (!_builder) _builder = KORDictionary::GetBuilder(_tag);
  return _builder;
}

void KORSYPTemplateNode::ForElement(const KORSYPMetaClassBuilder* iBuilder) const {
  // On a fresh node a null builder also returns here, which is right because the fields still hold
  // their empty defaults.
  if (_elementFor == iBuilder) return;
  _elementFor = iBuilder;
  for (const Attribute& attribute : _attributes) {
    // Cleared first, so nothing resolved for the previous class survives when a name is missing in
    // the new one.
    attribute.entry = nullptr;
    attribute.event = nullptr;
    attribute.constant = KORSYPValue();
    if (!iBuilder) continue;
    if (attribute.role == Role::Connection) {
      attribute.event = iBuilder->FindEvent(attribute.tail.str());
      continue;
    }
    attribute.entry = iBuilder->FindProperty(attribute.name);
    if (attribute.entry && !attribute.isBinding && !attribute.isMessage)
      attribute.constant = KORSYPValue::FromText(attribute.entry->type, attribute.value);
  }
}

void KORSYPTemplateNode::ForOwner(const KORSYPMetaClassBuilder* iOwnerBuilder) const {
  if (_ownerFor == iOwnerBuilder) return;
  _ownerFor = iOwnerBuilder;
  for (const Attribute& attribute : _attributes) {
    attribute.ownerEntry = nullptr;
    attribute.handler = nullptr;
    if (!iOwnerBuilder) continue;
    // An ill-formed binding on a value leaves the owner entry null. A place's property comes from
    // a well-formed expression, or else from its whole value.
    if (attribute.isBinding && attribute.expression.wellFormed)
      attribute.ownerEntry = iOwnerBuilder->FindProperty(attribute.expression.property);
    else if (attribute.role == Role::Connection)
      attribute.handler = iOwnerBuilder->FindHandler(attribute.value);
    else if (attribute.role == Role::PlaceProperty)
      attribute.ownerEntry = iOwnerBuilder->FindProperty(attribute.value);
  }
}

KORSYPChildPlacement* KORSYPTemplateNode::PlaceUnder(KORVidWidget* iParent) const {
  // Gives the parent's actual class, not its declared one. The parent must not be null.
  const std::type_info& type = typeid(*iParent);
  // Only the yes or no is remembered; the cast is repeated because the pointer belongs to this
  // particular parent. The placement marks are reused too, so they must depend on the class and
  // not on the instance.
  if (_parentType && *_parentType == type)
    return _parentPlaces ? dynamic_cast<KORSYPChildPlacement*>(iParent) : nullptr;
  _parentType = &type;
  auto* host = dynamic_cast<KORSYPChildPlacement*>(iParent);
  _parentPlaces = host != nullptr;
  // Refilled for each new parent class, so GetPlacement is to be read after PlaceUnder for the
  // same parent.
  _placement.Clear();
  for (const Attribute& attribute : _attributes) {
    attribute.placed = host && host->IsPlacementAttribute(attribute.name);
    if (attribute.placed) _placement.Add(attribute.name, attribute.value);
  }
  return host;
}
