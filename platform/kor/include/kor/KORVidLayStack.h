#pragma once
// Children one after the other: top to bottom (orientation 0) or left to right (1). Append
// policy 1 attaches the children to both sides across the stack (they fill its width, or
// height); 0 lets each keep the size it asks for.
//
// Properties: "Orientation", "AppendPolicy" (int). In a template a child gives its
// constraint with the placement attribute attachment.
#include "kor/KORSYPChildPlacement.h"
#include "kor/KORVidLayCollection.h"
#include "kor/KORVidLayStackConstraints.h"

class KORVidLayStack : public KORVidLayCollection, public KORSYPChildPlacement {
  KOR_DECLARE_METACLASS(KORVidLayStack)
 public:
  explicit KORVidLayStack(KORBaseUnknown* iParent = nullptr, const KORString& iName = KORString());

  void SetOrientation(int iOrientation);
  int GetOrientation() const { return _orientation; }
  void SetAppendPolicy(int iPolicy);
  int GetAppendPolicy() const { return _appendPolicy; }

  // At the end of the stack; the stack takes the child's ownership reference.
  void Append(KORVidWidget* iChild, const KORVidLayStackConstraints& iConstraints = KORVidLayStackConstraints());
  // Takes the child out without destroying it: its ownership reference goes back to the
  // caller. Null when it is not in this stack.
  KORVidWidget* Remove(KORVidWidget* iChild) { return RemoveChild(iChild); }
  // The child's constraints, the default ones when it was placed without.
  KORVidLayStackConstraints GetStackConstraints(const KORVidWidget* iChild) const;

  bool IsPlacementAttribute(std::string_view iName) const override { return iName == "attachment"; }
  bool AppendPlacedChild(KORVidWidget* iChild, const KORSYPPlacement& iPlacement, std::string& oFault) override;

  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

 protected:
  ~KORVidLayStack() override = default;

 private:
  int _orientation = 0;
  int _appendPolicy = 0;
};
