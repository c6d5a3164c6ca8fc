#pragma once
// Calls a member function of a receiver it holds only weakly: once the receiver's destruction
// has started, the handler does nothing.
#include <cstddef>
#include <functional>

#include "kor/KORBaseUnknown_WR.h"
#include "kor/KORSYPEventHandler.h"

class KORSYPWeakMethodHandler : public KORSYPEventHandler {
  KOR_DECLARE_METACLASS(KORSYPWeakMethodHandler)
 public:
  using Method = std::function<void(KORBaseUnknown* iReceiver, KORBaseUnknown* iSender, KORSYPEventArgs* iArgs)>;

  KORSYPWeakMethodHandler(KORBaseUnknown* iReceiver, Method iMethod);

  template <class T>
  static KORSYPWeakMethodHandler* New(T* iReceiver, void (T::*iMethod)(KORBaseUnknown*, KORSYPEventArgs*)) {
    return new KORSYPWeakMethodHandler(
        iReceiver, [iMethod](KORBaseUnknown* receiver, KORBaseUnknown* sender, KORSYPEventArgs* args) {
          (static_cast<T*>(receiver)->*iMethod)(sender, args);
        });
  }

  void Invoke(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs) override;

  // From a pool of the toolkit's own: a panel connects hundreds of them.
  static void* operator new(std::size_t iSize);
  static void operator delete(void* iHandler, std::size_t iSize) noexcept;
  bool IsReceiverAlive() const { return _receiver.IsAlive(); }

 private:
  KORBaseUnknown_WR _receiver;
  Method _method;
};
