#include "kor/KORSYPBinding.h"

#include <cctype>
#include <unordered_map>

#include "kor/KORMsgCatalog.h"
#include "kor/KORRef.h"
#include "kor/KORSYPIntrospectableAdapter.h"
#include "kor/KORSYPPropertyEntry.h"
#include "kor/KORVidCtl.h"

namespace {
std::string Trim(const std::string& iText) {
  const size_t first = iText.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::string();
  return iText.substr(first, iText.find_last_not_of(" \t\r\n") - first + 1);
}

bool IsIdentifier(const std::string& iText) {
  if (iText.empty()) return false;
  for (char c : iText)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}
}  // namespace

bool KORSYPBinding::IsExpression(const std::string& iText) {
  return iText.size() >= 2 && iText.front() == '{' && iText.back() == '}';
}

std::unique_ptr<KORSYPBinding> KORSYPBinding::Create(KORVidCtl* iOwner, KORVidWidget* iControl,
                                                     const std::string& iControlProperty,
                                                     const std::string& iExpression, std::string& oFault) {
  std::unique_ptr<KORSYPBinding> binding(new KORSYPBinding(iOwner, iControl, iControlProperty));
  if (!binding->Parse(iExpression, oFault)) return nullptr;
  binding->Start();
  return binding;
}

KORSYPBinding::KORSYPBinding(KORVidCtl* iOwner, KORVidWidget* iControl, std::string iControlProperty)
    : _owner(iOwner),
      _control(iControl),
      _ownerAdapter(iOwner->GetIntrospectableAdapter()),
      _controlAdapter(iControl->GetIntrospectableAdapter()),
      _controlProperty(std::move(iControlProperty)) {}

KORSYPBinding::~KORSYPBinding() {
  // The owner outlives its template instance, so its adapter is still there.
  _ownerAdapter->RemoveListener(this);
  if (_control.IsAlive()) _controlAdapter->RemoveListener(this);
}

// The text of an expression, read once per distinct text in the process: templates instantiated
// again and again bind the same few hundred texts.
const KORSYPBinding::Expression& KORSYPBinding::Read(const std::string& iExpression) {
  static std::unordered_map<std::string, Expression> read;
  const auto found = read.find(iExpression);
  if (found != read.end()) return found->second;
  Expression expression;
  std::string inner = Trim(iExpression.substr(1, iExpression.size() - 2));
  if (!inner.empty() && (inner.front() == '!' || inner.front() == '@')) {
    expression.converter = inner.front() == '!' ? Converter::Negate : Converter::MessageKey;
    inner = Trim(inner.substr(1));
  } else if (const size_t op = inner.find_first_of("=!"); op != std::string::npos) {
    if (inner.compare(op, 2, "==") != 0 && inner.compare(op, 2, "!=") != 0)
      return read.emplace(iExpression, Expression{}).first->second;
    expression.converter = inner[op] == '=' ? Converter::Equal : Converter::NotEqual;
    expression.operand = Trim(inner.substr(op + 2));
    inner = Trim(inner.substr(0, op));
  }
  expression.wellFormed = IsIdentifier(inner) &&
                          ((expression.converter != Converter::Equal && expression.converter != Converter::NotEqual) ||
                           !expression.operand.empty());
  expression.property = inner;
  return read.emplace(iExpression, std::move(expression)).first->second;
}

bool KORSYPBinding::Parse(const std::string& iExpression, std::string& oFault) {
  const Expression& expression = Read(iExpression);
  if (!expression.wellFormed) {
    oFault = "malformed binding " + iExpression;
    return false;
  }
  _converter = expression.converter;
  const std::string& operand = expression.operand;
  _ownerProperty = expression.property;
  const KORSYPPropertyEntry* source = _ownerEntry = _ownerAdapter->FindProperty(_ownerProperty);
  if (!source) {
    oFault = "unknown property " + _ownerProperty + " of " + _owner.Peek()->IsA();
    return false;
  }
  if (!operand.empty()) {
    _operand = KORSYPValue::FromText(source->type, operand);
    if (_operand.IsNone()) {
      oFault =
          "type mismatch: " + operand + " is not a " + KORSYPValue::TypeName(source->type) + " for " + _ownerProperty;
      return false;
    }
  }
  const KORSYPValueType given = _converter == Converter::None         ? source->type
                                : _converter == Converter::MessageKey ? KORSYPValueType::UnicodeString
                                                                      : KORSYPValueType::Bool;
  _controlEntry = _controlAdapter->FindProperty(_controlProperty);
  const KORSYPValueType taken = _controlEntry->type;
  if ((given == KORSYPValueType::Widget) != (taken == KORSYPValueType::Widget)) {
    oFault = "type mismatch: " + iExpression + " gives " + KORSYPValue::TypeName(given) + ", " + _controlProperty +
             " takes " + KORSYPValue::TypeName(taken);
    return false;
  }
  _twoWay = _converter == Converter::None && !source->readOnly;
  return true;
}

void KORSYPBinding::Start() {
  Refresh();
  _ownerAdapter->AddListener(this);
  if (_twoWay) _controlAdapter->AddListener(this);
}

KORSYPValue KORSYPBinding::ReadOwner() const {
  KORSYPValue value;
  if (!_ownerAdapter->GetProperty(_ownerEntry, value)) return KORSYPValue();
  switch (_converter) {
    case Converter::None: return value;
    case Converter::Negate: {
      bool flag = false;
      return value.ToBool(flag) ? KORSYPValue(!flag) : KORSYPValue();
    }
    case Converter::Equal: return KORSYPValue(value == _operand);
    case Converter::NotEqual: return KORSYPValue(value != _operand);
    case Converter::MessageKey: {
      const KORUnicodeString key = value.ToText();
      return KORMsgCatalog::BuildResourceMessage(KORCast<KORVidWidget>(_ownerAdapter->GetObject()), key, key);
    }
  }
  return KORSYPValue();
}

void KORSYPBinding::Refresh() {
  KORRef<KORBaseUnknown> owner = KORRef<KORBaseUnknown>::Adopt(_owner.Lock());
  KORRef<KORBaseUnknown> control = KORRef<KORBaseUnknown>::Adopt(_control.Lock());
  if (owner && control) _controlAdapter->SetProperty(_controlEntry, ReadOwner());
}

void KORSYPBinding::Echo() {
  KORRef<KORBaseUnknown> owner = KORRef<KORBaseUnknown>::Adopt(_owner.Lock());
  KORRef<KORBaseUnknown> control = KORRef<KORBaseUnknown>::Adopt(_control.Lock());
  KORSYPValue value;
  if (owner && control && _controlAdapter->GetProperty(_controlEntry, value))
    _ownerAdapter->SetProperty(_ownerEntry, value);
}

void KORSYPBinding::PropertyModified(KORSYPIntrospectableAdapter* iAdapter, const char* iName) {
  PropertyEntryModified(iAdapter, iAdapter->FindProperty(iName), iName);
}

void KORSYPBinding::PropertyEntryModified(KORSYPIntrospectableAdapter* iAdapter, const KORSYPPropertyEntry* iEntry,
                                          const char*) {
  if (!iEntry) return;
  if (iAdapter == _ownerAdapter && iEntry == _ownerEntry)
    Refresh();
  else if (iAdapter == _controlAdapter && iEntry == _controlEntry)
    Echo();
}
