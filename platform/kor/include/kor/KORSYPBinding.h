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
// - Both ends are held weakly: once either's destruction has started the binding does nothing.
//   It stops listening when destroyed (the owner destroys its template instance before its
//   children).
#include <memory>
#include <string>

#include "kor/KORBaseUnknown_WR.h"
#include "kor/KORSYPPropertyListener.h"
#include "kor/KORSYPValue.h"

class KORSYPIntrospectableAdapter;
class KORVidCtl;
struct KORSYPPropertyEntry;
class KORVidWidget;

class KORSYPBinding : public KORSYPPropertyListener {
 public:
  // Whether an attribute value is a binding expression: "{...}".
  static bool IsExpression(const std::string& iText);
  // Binds the control's property to the expression and makes the first write. Null, with the
  // fault in oFault, when the expression is malformed, names an unknown property, targets a
  // read-only one or gives a value the control's property cannot take.
  static std::unique_ptr<KORSYPBinding> Create(KORVidCtl* iOwner, KORVidWidget* iControl,
                                               const std::string& iControlProperty, const std::string& iExpression,
                                               std::string& oFault);
  ~KORSYPBinding() override;
  KORSYPBinding(const KORSYPBinding&) = delete;
  KORSYPBinding& operator=(const KORSYPBinding&) = delete;

  bool IsTwoWay() const { return _twoWay; }
  void PropertyModified(KORSYPIntrospectableAdapter* iAdapter, const char* iName) override;
  void PropertyEntryModified(KORSYPIntrospectableAdapter* iAdapter, const KORSYPPropertyEntry* iEntry,
                             const char* iName) override;

 private:
  enum class Converter { None, Negate, Equal, NotEqual, MessageKey };

  struct Expression {
    Converter converter = Converter::None;
    std::string property;
    std::string operand;
    bool wellFormed = false;
  };
  static const Expression& Read(const std::string& iExpression);

  KORSYPBinding(KORVidCtl* iOwner, KORVidWidget* iControl, std::string iControlProperty);
  bool Parse(const std::string& iExpression, std::string& oFault);
  void Start();
  KORSYPValue ReadOwner() const;
  void Refresh();
  void Echo();

  KORBaseUnknown_WR _owner;
  KORBaseUnknown_WR _control;
  KORSYPIntrospectableAdapter* _ownerAdapter;
  KORSYPIntrospectableAdapter* _controlAdapter;
  std::string _controlProperty;
  std::string _ownerProperty;
  const KORSYPPropertyEntry* _controlEntry = nullptr;
  const KORSYPPropertyEntry* _ownerEntry = nullptr;
  Converter _converter = Converter::None;
  KORSYPValue _operand;
  bool _twoWay = false;
};
