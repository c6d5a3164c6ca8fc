#pragma once
// One element of a compiled style (private to the toolkit): its tag, line, attributes already
// sorted by what the template builder does with them, binding expressions and message keys
// read, and its children. Compiled once per process with its style file.
//
// What depends on the classes met at instantiation (the element's class builder, the entries
// of its properties, events and handlers, which attributes the parent takes as placement) is
// resolved at first use and kept on the node with the class it was resolved for; each use
// checks that class first, so a style may serve owners and parents of different classes.
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "kor/KORSYPBinding.h"
#include "kor/KORSYPMetaClassBuilder.h"
#include "kor/KORSYPPlacement.h"
#include "kor/KORSYPValue.h"

class KORSYPChildPlacement;
class KORVidWidget;

class KORSYPTemplateNode {
 public:
  enum class Kind { Style, Template, Place, Element };
  // name, style, label and property (of <place>) are the builder's own; "on.Event" connects.
  enum class Role { Name, Style, Label, PlaceProperty, Connection, Value };

  struct Attribute {
    std::string name;
    std::string value;
    Role role = Role::Value;
    // A "@Key" value: the key; a connection: the event name.
    KORUnicodeString tail;
    bool isMessage = false;
    bool isBinding = false;
    KORSYPBinding::Expression expression;
    // Resolved for the element's class (ForElement):
    mutable const KORSYPPropertyEntry* entry = nullptr;
    mutable const KORSYPMetaClassBuilder::EventEntry* event = nullptr;
    mutable KORSYPValue constant;  // a plain value read for the entry's type (None: does not read)
    // Resolved for the owner's class (ForOwner):
    mutable const KORSYPPropertyEntry* ownerEntry = nullptr;
    mutable const KORSYPMetaClassBuilder::HandlerEntry* handler = nullptr;
    // The binding rule last made for these ends:
    mutable const KORSYPBinding::Rule* rule = nullptr;
    // Resolved for the parent's class (PlaceUnder):
    mutable bool placed = false;
  };

  KORSYPTemplateNode(Kind iKind, std::string iTag, int iLine);

  Kind GetKind() const { return _kind; }
  const std::string& GetTag() const { return _tag; }
  int GetLine() const { return _line; }
  const std::vector<Attribute>& GetAttributes() const { return _attributes; }
  const std::vector<KORSYPTemplateNode>& GetChildren() const { return _children; }
  // The first attribute of that role, null when none.
  const Attribute* Find(Role iRole) const;
  // A <template name="..."> directly in this node.
  const KORSYPTemplateNode* FindTemplate(std::string_view iName) const;
  // How many bindings and named widgets an instantiation of this content can make at most
  // (nested styles apart).
  std::size_t GetBindingCount() const { return _bindingCount; }
  std::size_t GetNameCount() const { return _nameCount; }
  // The widgets placed directly under it: its elements and places.
  int GetWidgetChildCount() const { return _widgetChildCount; }

  void AddAttribute(std::string iName, std::string iValue);
  KORSYPTemplateNode& AddChild(KORSYPTemplateNode iChild);
  // Once the children are added.
  void CountContent();

  // The builder of the tag's class; null while none is registered.
  const KORSYPMetaClassBuilder* GetBuilder() const;
  // Resolves the attributes for an element built with that builder (its adapter's).
  void ForElement(const KORSYPMetaClassBuilder* iBuilder) const;
  // Resolves the bindings' and connections' ends on the owner's side.
  void ForOwner(const KORSYPMetaClassBuilder* iOwnerBuilder) const;
  // The parent as a placing container (null when it is not one), the placed attributes marked
  // and gathered in GetPlacement.
  KORSYPChildPlacement* PlaceUnder(KORVidWidget* iParent) const;
  const KORSYPPlacement& GetPlacement() const { return _placement; }

 private:
  Kind _kind;
  std::string _tag;
  int _line;
  std::vector<Attribute> _attributes;
  std::vector<KORSYPTemplateNode> _children;
  std::size_t _bindingCount = 0;
  std::size_t _nameCount = 0;
  int _widgetChildCount = 0;

  mutable const KORSYPMetaClassBuilder* _builder = nullptr;
  mutable const KORSYPMetaClassBuilder* _elementFor = nullptr;
  mutable const KORSYPMetaClassBuilder* _ownerFor = nullptr;
  mutable const std::type_info* _parentType = nullptr;
  mutable bool _parentPlaces = false;
  mutable KORSYPPlacement _placement;
};
