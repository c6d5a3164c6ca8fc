#pragma once
// Mixin of everything that subscribes to notifications. Ids are never 0 (0 means "no
// subscription" in the callers' cookie fields); removing an unknown or removed id is harmless,
// also after the publisher died. A subscriber's remaining callbacks end with it.
#include <functional>

class KORBaseUnknown;
class KORNotification;
class KOREventPublisher;

class KOREventSubscriber {
 public:
  using CallbackFunction = std::function<void(const char* iName, KORBaseUnknown* iSender,
                                              KORNotification* iNotification, void* iClientData, int iCallbackId)>;

  KOREventSubscriber() = default;
  KOREventSubscriber(const KOREventSubscriber&) = delete;
  KOREventSubscriber& operator=(const KOREventSubscriber&) = delete;
  virtual ~KOREventSubscriber();

  template <class T>
  int AddCallback(KOREventPublisher* iPublisher, const char* iName,
                  void (T::*iMethod)(const char*, KORBaseUnknown*, KORNotification*, void*, int),
                  void* iClientData = nullptr) {
    T* self = static_cast<T*>(this);
    return AddCallbackFunction(
        iPublisher, iName,
        [self, iMethod](const char* n, KORBaseUnknown* s, KORNotification* no, void* d, int id) {
          (self->*iMethod)(n, s, no, d, id);
        },
        iClientData);
  }
  // Returns 0 (and subscribes nothing) for a null publisher or name.
  int AddCallbackFunction(KOREventPublisher* iPublisher, const char* iName, CallbackFunction iFunction,
                          void* iClientData = nullptr);
  void RemoveCallback(int iCallbackId);
  int GetCallbackCount() const;
};
