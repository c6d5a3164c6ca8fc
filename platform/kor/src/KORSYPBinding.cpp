#include "kor/KORSYPBinding.h"

#include <cctype>
#include <map>
#include <mutex>
#include <tuple>

#include "kor/KORMsgCatalog.h"
#include "kor/KORRef.h"
#include "kor/KORSYPIntrospectableAdapter.h"
#include "kor/KORSYPPropertyEntry.h"
#include "kor/KORVidWidget.h"

namespace {
std::string_view Trim(std::string_view iText) {
  const size_t first = iText.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return iText.substr(first, iText.find_last_not_of(" \t\r\n") - first + 1);
}

bool IsIdentifier(std::string_view iText) {
  if (iText.empty()) return false;
  for (char c : iText)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}
}  // namespace

bool KORSYPBinding::IsExpression(std::string_view iText) {
  return iText.size() >= 2 && iText.front() == '{' && iText.back() == '}';
}

KORSYPBinding::Expression KORSYPBinding::Read(std::string_view iText) {
  Expression expression;
  if (!IsExpression(iText)) return expression;
  std::string_view inner = Trim(iText.substr(1, iText.size() - 2));
  if (!inner.empty() && (inner.front() == '!' || inner.front() == '@')) {
    expression.converter = inner.front() == '!' ? Converter::Negate : Converter::MessageKey;
    inner = Trim(inner.substr(1));
  } else if (const size_t op = inner.find_first_of("=!"); op != std::string_view::npos) {
    if (inner.compare(op, 2, "==") != 0 && inner.compare(op, 2, "!=") != 0) return Expression{};
    expression.converter = inner[op] == '=' ? Converter::Equal : Converter::NotEqual;
    expression.operand = Trim(inner.substr(op + 2));
    inner = Trim(inner.substr(0, op));
  }
  expression.wellFormed = IsIdentifier(inner) &&
                          ((expression.converter != Converter::Equal && expression.converter != Converter::NotEqual) ||
                           !expression.operand.empty());
  expression.property = inner;
  return expression;
}

const KORSYPBinding::Rule* KORSYPBinding::MakeRule(const KORSYPPropertyEntry* iControlEntry, std::string_view iText,
                                                   const Expression& iExpression,
                                                   const KORSYPPropertyEntry* iOwnerEntry, const char* iOwnerClass,
                                                   std::string& oFault) {
  if (!iExpression.wellFormed) {
    oFault = "malformed binding " + std::string(iText);
    return nullptr;
  }
  const Converter converter = iExpression.converter;
  const std::string& operand = iExpression.operand;
  const KORSYPPropertyEntry* source = iOwnerEntry;
  if (!source) {
    oFault = "unknown property " + iExpression.property + " of " + iOwnerClass;
    return nullptr;
  }
  KORSYPValue operandValue;
  if (!operand.empty()) {
    operandValue = KORSYPValue::FromText(source->type, operand);
    if (operandValue.IsNone()) {
      oFault = "type mismatch: " + operand + " is not a " + KORSYPValue::TypeName(source->type) + " for " +
               iExpression.property;
      return nullptr;
    }
  }
  const KORSYPValueType given = converter == Converter::None         ? source->type
                                : converter == Converter::MessageKey ? KORSYPValueType::UnicodeString
                                                                     : KORSYPValueType::Bool;
  const KORSYPValueType taken = iControlEntry->type;
  if ((given == KORSYPValueType::Widget) != (taken == KORSYPValueType::Widget)) {
    oFault = "type mismatch: " + std::string(iText) + " gives " + KORSYPValue::TypeName(given) + ", " +
             iControlEntry->name + " takes " + KORSYPValue::TypeName(taken);
    return nullptr;
  }
  // Entries live as long as their class builders, that is for the process; so do the rules.
  using Key = std::tuple<const KORSYPPropertyEntry*, const KORSYPPropertyEntry*, Converter, std::string>;
  static std::mutex guard;
  static std::map<Key, const Rule> rules;
  const std::lock_guard<std::mutex> lock(guard);
  return &rules
              .try_emplace(Key{iControlEntry, source, converter, operand},
                           Rule{iControlEntry, source, converter, converter == Converter::None && !source->readOnly,
                                std::move(operandValue)})
              .first->second;
}

KORSYPBinding::KORSYPBinding(KORVidWidget* iControl) : _control(iControl) {}

void KORSYPBinding::Start(KORSYPIntrospectableAdapter* iOwner, const Rule* iRule) {
  _rule = iRule;
  // Both ends are being built: the first write needs no hold on them.
  Write(iOwner);
}

KORSYPValue KORSYPBinding::ReadOwner(KORSYPIntrospectableAdapter* iOwner) const {
  KORSYPValue value;
  if (!iOwner->GetProperty(_rule->ownerEntry, value)) return KORSYPValue();
  switch (_rule->converter) {
    case Converter::None: return value;
    case Converter::Negate: {
      bool flag = false;
      return value.ToBool(flag) ? KORSYPValue(!flag) : KORSYPValue();
    }
    case Converter::Equal: return KORSYPValue(value == _rule->operand);
    case Converter::NotEqual: return KORSYPValue(value != _rule->operand);
    case Converter::MessageKey: {
      const KORUnicodeString key = value.ToText();
      return KORMsgCatalog::BuildResourceMessage(KORCast<KORVidWidget>(iOwner->GetObject()), key, key);
    }
  }
  return KORSYPValue();
}

bool KORSYPBinding::Hold(KORSYPIntrospectableAdapter* iOwner, KORRef<KORBaseUnknown>& oOwner,
                         KORRef<KORBaseUnknown>& oControl) const {
  KORBaseUnknown* owner = iOwner->GetObject();
  if (owner->GetRefCount() <= 0) return false;
  oOwner = KORRef<KORBaseUnknown>::Share(owner);
  oControl = KORRef<KORBaseUnknown>::Adopt(_control.Lock());
  return static_cast<bool>(oControl);
}

KORSYPIntrospectableAdapter* KORSYPBinding::ControlAdapter() const {
  return static_cast<KORVidWidget*>(_control.Peek())->GetIntrospectableAdapter();
}

void KORSYPBinding::Write(KORSYPIntrospectableAdapter* iOwner) {
  ControlAdapter()->SetProperty(_rule->controlEntry, ReadOwner(iOwner));
}

void KORSYPBinding::Refresh(KORSYPIntrospectableAdapter* iOwner) {
  KORRef<KORBaseUnknown> owner, control;
  if (Hold(iOwner, owner, control)) Write(iOwner);
}

void KORSYPBinding::Echo(KORSYPIntrospectableAdapter* iOwner) {
  KORRef<KORBaseUnknown> owner, control;
  KORSYPValue value;
  if (Hold(iOwner, owner, control) && ControlAdapter()->GetProperty(_rule->controlEntry, value))
    iOwner->SetProperty(_rule->ownerEntry, value);
}
