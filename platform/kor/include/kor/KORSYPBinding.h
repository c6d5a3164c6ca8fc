#pragma once
// A template attribute bound to a property of the template's owner: value="{IntValue}".
//
// How values travel (the toolkit's change rules rest on this):
// - At instantiation the binding reads the owner's property and writes it into the control's.
//   That first write echoes nothing: the owner is still being built.
// - Each time the owner notifies the property, the binding reads it again (the getter runs at
//   each read; nothing is cached) and writes it into the control as it is.
// - Each time the control notifies its bound property, whatever caused it (a user action, a
//   programmatic call, or a refresh that really changed the control), a two-way binding writes
//   the control's value back to the owner's property: the echo. Controls notify only real
//   changes, so a refresh that leaves the control unchanged echoes nothing and echoes cannot
//   ping-pong.
// - A refresh goes through the control's property setter, which raises no control event.
// - Two-way needs a plain {Prop} with both properties read-write. The converters {!Prop},
//   {Prop == c}, {Prop != c} and {@Prop} (the property holds a message key, looked up along
//   the owner's resource chain) are one-way.
// - Re-entrant: an echo may reach a setter that notifies again, which refreshes again.
// - Once either end's destruction has started the binding does nothing. The control is held
//   weakly; the owner by address, since it destroys its template instance before its children.
// - The binding listens on neither end: its template instance listens once on the owner and
//   once on each control of its two-way bindings, and tells the bindings, in the order they
//   were made (hence no owner is kept here: the instance passes it).
#include <string>
#include <string_view>

#include "kor/KORBaseUnknown_WR.h"
#include "kor/KORRef.h"
#include "kor/KORSYPValue.h"

class KORSYPIntrospectableAdapter;
struct KORSYPPropertyEntry;
class KORVidWidget;

class KORSYPBinding {
 public:
  enum class Converter { None, Negate, Equal, NotEqual, MessageKey };

  // An expression text read once, before any binding uses it (templates are compiled once).
  struct Expression {
    Converter converter = Converter::None;
    std::string property;
    std::string operand;
    bool wellFormed = false;
  };
  static Expression Read(std::string_view iText);

  // Whether an attribute value is a binding expression: "{...}".
  static bool IsExpression(std::string_view iText);

  // What every binding of one template attribute between one pair of classes shares; made once
  // and kept for the process, so a binding holds only its two ends and this.
  struct Rule {
    const KORSYPPropertyEntry* controlEntry;
    const KORSYPPropertyEntry* ownerEntry;
    Converter converter;
    bool twoWay;
    KORSYPValue operand;  // for == and != only
  };
  // The rule binding the control's property (an entry of its class) to the expression iText was
  // read into, iOwnerEntry being the owner's entry of the expression's property (null: unknown,
  // iOwnerClass naming the owner's class). Null, with the fault in oFault, when the expression is
  // malformed, names an unknown property or gives a value the control's property cannot take.
  static const Rule* MakeRule(const KORSYPPropertyEntry* iControlEntry, std::string_view iText,
                              const Expression& iExpression, const KORSYPPropertyEntry* iOwnerEntry,
                              const char* iOwnerClass, std::string& oFault);

  // Does nothing until started. The control may die first.
  explicit KORSYPBinding(KORVidWidget* iControl);

  // Binds the control to the owner by the rule and makes the first write.
  void Start(KORSYPIntrospectableAdapter* iOwner, const Rule* iRule);
  // The owner announced a change of the property of iEntry. Inline: an instance asks each of its
  // bindings at every change, and few are concerned.
  void OwnerModified(KORSYPIntrospectableAdapter* iOwner, const KORSYPPropertyEntry* iEntry) {
    if (iEntry == _rule->ownerEntry) Refresh(iOwner);
  }
  // The control iControl announced a change of the property of iEntry.
  void ControlModified(KORSYPIntrospectableAdapter* iOwner, const KORBaseUnknown* iControl,
                       const KORSYPPropertyEntry* iEntry) {
    if (_rule->twoWay && iEntry == _rule->controlEntry && iControl == _control.Peek()) Echo(iOwner);
  }

  bool IsTwoWay() const { return _rule->twoWay; }
  // The control without a reference, or null once it is gone; for identity checks only.
  KORBaseUnknown* PeekControl() const { return _control.Peek(); }
  // Only while the control lives.
  KORSYPIntrospectableAdapter* ControlAdapter() const;

 private:
  // Both ends, held for one transfer; false once either's destruction has started.
  bool Hold(KORSYPIntrospectableAdapter* iOwner, KORRef<KORBaseUnknown>& oOwner,
            KORRef<KORBaseUnknown>& oControl) const;
  KORSYPValue ReadOwner(KORSYPIntrospectableAdapter* iOwner) const;
  // The owner's value into the control.
  void Write(KORSYPIntrospectableAdapter* iOwner);
  void Refresh(KORSYPIntrospectableAdapter* iOwner);
  void Echo(KORSYPIntrospectableAdapter* iOwner);

  // Kept small: a panel holds hundreds. The control's adapter is the control's own.
  KORBaseUnknown_WR _control;
  const Rule* _rule = nullptr;
};
