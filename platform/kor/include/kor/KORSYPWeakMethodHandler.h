#pragma once
// Calls a member function of a receiver it holds only weakly: once the receiver's destruction
// has started, the handler does nothing.
#include <cstddef>
#include <forward_list>
#include <functional>

#include "kor/KORBaseUnknown_WR.h"
#include "kor/KORSYPEventHandler.h"

class KORSYPWeakMethodHandler : public KORSYPEventHandler {
  KOR_DECLARE_METACLASS(KORSYPWeakMethodHandler)
 public:
  using Method = std::function<void(KORBaseUnknown* iReceiver, KORBaseUnknown* iSender, KORSYPEventArgs* iArgs)>;
  // A method of the receiver's class, seen from its KORBaseUnknown base.
  using Member = void (KORBaseUnknown::*)(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);

  // A callable of the caller's own, kept by the handler.
  KORSYPWeakMethodHandler(KORBaseUnknown* iReceiver, Method iMethod);
  // One kept by the caller for the handler's whole life (a class's handler entry, kept for the
  // process): shared, not copied.
  KORSYPWeakMethodHandler(KORBaseUnknown* iReceiver, const Method* iShared);
  // A method kept by Keep.
  KORSYPWeakMethodHandler(KORBaseUnknown* iReceiver, const Member* iMember);
  ~KORSYPWeakMethodHandler() override;

  // The process's one copy of a method of T, so that a handler holds only its address; looked up
  // among the methods of T kept so far, which are few.
  template <class T>
  static const Member* Keep(void (T::*iMethod)(KORBaseUnknown*, KORSYPEventArgs*)) {
    // Never destroyed, like the handlers' pool: handlers held by static objects may still run.
    // A list: a class binds a handful of methods, and their addresses must stay.
    static auto* kept = new std::forward_list<Member>;
    const Member member = static_cast<Member>(iMethod);
    for (const Member& known : *kept)
      if (known == member) return &known;
    return &kept->emplace_front(member);
  }

  template <class T>
  static KORSYPWeakMethodHandler* New(T* iReceiver, void (T::*iMethod)(KORBaseUnknown*, KORSYPEventArgs*)) {
    return new KORSYPWeakMethodHandler(iReceiver, Keep(iMethod));
  }

  void Invoke(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs) override;

  // From a pool of the toolkit's own: a panel connects hundreds of them.
  static void* operator new(std::size_t iSize);
  static void operator delete(void* iHandler, std::size_t iSize) noexcept;
  bool IsReceiverAlive() const { return _receiver.IsAlive(); }
  // Whether it calls that kept method or callable of iReceiver, while iReceiver lives.
  bool Calls(const KORBaseUnknown* iReceiver, const Member* iMember) const {
    return _form == Form::Member && _member == iMember && _receiver.Peek() == iReceiver;
  }
  bool Calls(const KORBaseUnknown* iReceiver, const Method* iShared) const {
    return _form == Form::Shared && _callable == iShared && _receiver.Peek() == iReceiver;
  }

 private:
  enum class Form : unsigned char { Member, Shared, Owned };

  // First, so that it fills the room the base leaves after its counts.
  Form _form;
  KORBaseUnknown_WR _receiver;
  // Kept small: a panel connects hundreds, each to a method or callable kept elsewhere.
  union {
    const Member* _member;
    const Method* _callable;
  };
};
