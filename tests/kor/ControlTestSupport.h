#pragma once
// What the toolkit control tests observe: events raised and properties notified.
#include <string>
#include <vector>

#include "kor/KORRef.h"
#include "kor/KORSYPEventHandler.h"
#include "kor/KORSYPIntrospectableAdapter.h"
#include "kor/KORSYPPropertyListener.h"
#include "kor/KORVidWidget.h"

// Counts the events it is bound to and keeps the last sender.
class CountingHandler : public KORSYPEventHandler {
 public:
  void Invoke(KORBaseUnknown* iSender, KORSYPEventArgs*) override {
    ++count;
    lastSender = iSender;
  }
  int count = 0;
  KORBaseUnknown* lastSender = nullptr;
};

// Binds a fresh counting handler; the widget keeps its own reference.
inline KORRef<CountingHandler> CountEvents(KORVidWidget* iWidget, KORSYPEvent* iEvent) {
  auto handler = KORRef<CountingHandler>::Adopt(new CountingHandler);
  iWidget->AddHandler(iEvent, handler.get());
  return handler;
}

// Records the property notifications of one widget. Declare it before the widget it listens
// to, so that the widget goes first.
class PropertyLog : public KORSYPPropertyListener {
 public:
  void Listen(KORVidWidget* iWidget) { iWidget->GetIntrospectableAdapter()->AddListener(this); }
  void PropertyModified(KORSYPIntrospectableAdapter*, const char* iName) override { names.emplace_back(iName); }
  bool Has(const std::string& iName) const {
    for (const auto& name : names)
      if (name == iName) return true;
    return false;
  }
  std::vector<std::string> names;
};

// A property as a binding reads it.
inline std::string PropertyText(KORVidWidget* iWidget, const char* iName) {
  KORSYPValue value;
  if (!iWidget->GetIntrospectableAdapter()->GetProperty(iName, value)) return "<none>";
  return value.ToText().str();
}

inline bool WriteProperty(KORVidWidget* iWidget, const char* iName, const KORSYPValue& iValue) {
  return iWidget->GetIntrospectableAdapter()->SetProperty(iName, iValue);
}
