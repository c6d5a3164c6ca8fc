#pragma once
// The registration of a KORVidWidgetObserver, for the lifetime of this object: an observer that
// goes away first never leaves an entry behind. Observers are told in registration order; one
// may register or unregister others (or itself) while being told.
//
// The toolkit's side: each change is announced only when IsObserved(), so a process without an
// observer pays one test of a counter per change.
class KORVidWidget;
class KORVidWidgetObserver;

class KORVidObservation {
 public:
  explicit KORVidObservation(KORVidWidgetObserver* iObserver);
  ~KORVidObservation();
  KORVidObservation(const KORVidObservation&) = delete;
  KORVidObservation& operator=(const KORVidObservation&) = delete;

  static bool IsObserved() { return s_observerCount > 0; }
  static void AnnounceCreated(KORVidWidget* iWidget);
  static void AnnounceDestroying(KORVidWidget* iWidget);
  static void AnnounceChildPlaced(KORVidWidget* iParent, KORVidWidget* iChild);
  static void AnnounceChildRemoved(KORVidWidget* iParent, KORVidWidget* iChild);
  static void AnnouncePropertyChanged(KORVidWidget* iWidget, const char* iName);

 private:
  KORVidWidgetObserver* _observer;
  static inline int s_observerCount = 0;
};
