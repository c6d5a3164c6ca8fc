#pragma once
// The introspection table of one class: properties in declaration order, events, event
// handlers, the base class by name (inherited entries resolve through it) and a create
// function that templates use to make a default instance.
//
// Lookups by name go through a hashed index of each class's own entries, then the base's.
// Entries are added while the builder is made, before any lookup, so an entry's address names
// it for good.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "kor/KORBaseUnknown.h"
#include "kor/KORSYPPropertyEntry.h"

class KORSYPEvent;
class KORSYPEventArgs;

template <class V>
struct KORSYPTypeOf;
template <>
struct KORSYPTypeOf<bool> {
  static constexpr KORSYPValueType value = KORSYPValueType::Bool;
};
template <>
struct KORSYPTypeOf<int> {
  static constexpr KORSYPValueType value = KORSYPValueType::Int;
};
template <>
struct KORSYPTypeOf<double> {
  static constexpr KORSYPValueType value = KORSYPValueType::Double;
};
template <>
struct KORSYPTypeOf<KORString> {
  static constexpr KORSYPValueType value = KORSYPValueType::String;
};
template <>
struct KORSYPTypeOf<KORUnicodeString> {
  static constexpr KORSYPValueType value = KORSYPValueType::UnicodeString;
};

class KORSYPMetaClassBuilder {
 public:
  using HandlerMethod = std::function<void(KORBaseUnknown* iReceiver, KORBaseUnknown* iSender, KORSYPEventArgs* iArgs)>;
  using EventAccessor = std::function<KORSYPEvent*()>;
  using CreateFunction = std::function<KORBaseUnknown*()>;

  struct EventEntry {
    std::string name;
    EventAccessor accessor;
  };
  struct HandlerEntry {
    std::string name;
    HandlerMethod method;
  };

  KORSYPMetaClassBuilder(const char* iClassName, const char* iBaseClassName);
  virtual ~KORSYPMetaClassBuilder() = default;

  const std::string& GetClassName() const { return _className; }
  const std::string& GetBaseClassName() const { return _baseClassName; }

  void AddProperty(KORSYPPropertyEntry iEntry);

  // Typed helpers: getter `V Get() const` (or returning const V&), setter `void Set(V)` or
  // `void Set(const V&)`; a null setter makes the property read-only.
  template <class T, class G, class S = std::nullptr_t>
  void AddProperty(const char* iName, G iGetter, S iSetter = nullptr, bool iReadOnly = false) {
    using R = std::remove_cvref_t<std::invoke_result_t<G, T*>>;
    KORSYPPropertyEntry entry;
    entry.name = iName;
    if constexpr (std::is_pointer_v<R>) {
      entry.type = KORSYPValueType::Widget;
      entry.getter = [iGetter](KORBaseUnknown* o) {
        return KORSYPValue(static_cast<KORVidWidget*>(std::invoke(iGetter, static_cast<T*>(o))));
      };
    } else {
      entry.type = KORSYPTypeOf<R>::value;
      entry.getter = [iGetter](KORBaseUnknown* o) { return KORSYPValue(R(std::invoke(iGetter, static_cast<T*>(o)))); };
    }
    if constexpr (!std::is_null_pointer_v<S>) {
      entry.readOnly = iReadOnly;
      entry.setter = [iSetter](KORBaseUnknown* o, const KORSYPValue& v) { InvokeSetter<T, R>(iSetter, o, v); };
    }
    AddProperty(std::move(entry));
  }

  // An int property seen as bool by bindings (check boxes, toggle buttons).
  template <class T, class G, class S = std::nullptr_t>
  void AddIntBoolProperty(const char* iName, G iGetter, S iSetter = nullptr) {
    KORSYPPropertyEntry entry;
    entry.name = iName;
    entry.type = KORSYPValueType::Bool;
    entry.getter = [iGetter](KORBaseUnknown* o) {
      return KORSYPValue(static_cast<int>(std::invoke(iGetter, static_cast<T*>(o))) != 0);
    };
    if constexpr (!std::is_null_pointer_v<S>) {
      entry.readOnly = false;
      entry.setter = [iSetter](KORBaseUnknown* o, const KORSYPValue& v) {
        bool flag = false;
        if (v.ToBool(flag)) std::invoke(iSetter, static_cast<T*>(o), flag ? 1 : 0);
      };
    }
    AddProperty(std::move(entry));
  }

  void AddEvent(const char* iName, EventAccessor iAccessor);
  void AddHandler(const char* iName, HandlerMethod iMethod);
  template <class T>
  void AddHandler(const char* iName, void (T::*iMethod)(KORBaseUnknown*, KORSYPEventArgs*)) {
    AddHandler(iName, [iMethod](KORBaseUnknown* receiver, KORBaseUnknown* sender, KORSYPEventArgs* args) {
      (static_cast<T*>(receiver)->*iMethod)(sender, args);
    });
  }
  void SetCreateFunction(CreateFunction iCreate) { _create = std::move(iCreate); }

  // Own entries only, in declaration order.
  const std::vector<KORSYPPropertyEntry>& GetOwnProperties() const { return _properties; }
  const std::vector<EventEntry>& GetOwnEvents() const { return _events; }
  const std::vector<HandlerEntry>& GetOwnHandlers() const { return _handlers; }

  // Lookups through the base chain.
  const KORSYPPropertyEntry* FindProperty(std::string_view iName) const;
  // The same for the names widgets announce at each change (literals mostly): remembered by
  // address, each hit checked against the text.
  const KORSYPPropertyEntry* FindAnnounced(const char* iName) const;
  const EventEntry* FindEvent(std::string_view iName) const;
  const HandlerEntry* FindHandler(std::string_view iName) const;
  const KORSYPMetaClassBuilder* GetBaseBuilder() const;
  // A new default instance (reference count 1), or null when the class has no create function.
  KORBaseUnknown* CreateInstance() const;

 private:
  template <class T, class R, class S>
  static void InvokeSetter(S iSetter, KORBaseUnknown* o, const KORSYPValue& v) {
    if constexpr (std::is_same_v<R, bool>) {
      bool x = false;
      if (v.ToBool(x)) std::invoke(iSetter, static_cast<T*>(o), x);
    } else if constexpr (std::is_same_v<R, int>) {
      int x = 0;
      if (v.ToInt(x)) std::invoke(iSetter, static_cast<T*>(o), x);
    } else if constexpr (std::is_same_v<R, double>) {
      double x = 0;
      if (v.ToDouble(x)) std::invoke(iSetter, static_cast<T*>(o), x);
    } else if constexpr (std::is_pointer_v<R>) {
      std::invoke(iSetter, static_cast<T*>(o), static_cast<R>(v.ToWidget()));
    } else {
      std::invoke(iSetter, static_cast<T*>(o), R(v.ToText()));
    }
  }

  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view iName) const { return std::hash<std::string_view>()(iName); }
  };
  template <class Entry>
  struct NameIndex {
    std::unordered_map<std::string_view, const Entry*, NameHash, std::equal_to<>> entries;
    std::size_t indexed = 0;  // how many of the own entries it holds
  };
  template <class Entry>
  static const Entry* FindOwn(std::string_view iName, const std::vector<Entry>& iOwn, NameIndex<Entry>& ioIndex);

  std::string _className;
  std::string _baseClassName;
  std::vector<KORSYPPropertyEntry> _properties;
  std::vector<EventEntry> _events;
  std::vector<HandlerEntry> _handlers;
  CreateFunction _create;
  mutable const KORSYPMetaClassBuilder* _base = nullptr;
  mutable NameIndex<KORSYPPropertyEntry> _propertyIndex;
  mutable NameIndex<EventEntry> _eventIndex;
  mutable NameIndex<HandlerEntry> _handlerIndex;
  struct Announced {
    const char* name = nullptr;
    const KORSYPPropertyEntry* entry = nullptr;
  };
  mutable std::array<Announced, 32> _announced{};
};
