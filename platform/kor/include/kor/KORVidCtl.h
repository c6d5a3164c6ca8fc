#pragma once
// Base of every templated control. SetCustomStyle instantiates a named style of a .sypstyle
// file under the control (see KORSYPStyleEngine), registers its named children in this
// control's own scope, installs bindings and connections, then calls TemplateDataUpdated.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kor/KORBaseUnknown_WR.h"
#include "kor/KOREventSubscriber.h"
#include "kor/KORNameTable.h"
#include "kor/KORVidWidget.h"

class KORSYPTemplateInstance;

class KORVidCtl : public KORVidWidget, public KOREventSubscriber {
  KOR_DECLARE_METACLASS(KORVidCtl)
 public:
  KORVidCtl();
  KORVidCtl(KORBaseUnknown* iParent, const KORString& iName);

  // Returns false when the style could not be built (reported); the control stays usable.
  bool SetCustomStyle(const char* iStyleFile, const char* iStyleName, const char* iSubStyleName = "");
  virtual void TemplateDataUpdated() {}

  // The style name given to SetCustomStyle (or by the owner's template), handed to children.
  const KORString& GetTemplateName() const;
  void SetTemplateName(const KORString& iName) { Template().name = &KORNameTable::Intern(iName.str()); }

  // Named objects of this control's template scope. Retrieve reports a missing name
  // ("RetrieveSypNamedObject(<name>)"); TryRetrieve is silent.
  KORBaseUnknown* RetrieveSypNamedObject(const KORUnicodeString& iName) const;
  KORBaseUnknown* TryRetrieveSypNamedObject(const KORUnicodeString& iName) const;
  // The same for a literal name, without a copy of it.
  KORBaseUnknown* TryRetrieveSypNamedObject(const char* iName) const;
  void RegisterSypNamedObject(std::string_view iName, KORVidWidget* iObject);
  // Room for that many more, as a template about to register them asks.
  void ReserveSypNamedObjects(std::size_t iCount);
  std::vector<std::string> GetSypNamedObjectNames() const;

  // Keeps the bindings and connections of the applied style; replaces any previous one.
  void SetTemplateInstance(std::unique_ptr<KORSYPTemplateInstance> iInstance);
  KORSYPTemplateInstance* GetTemplateInstance() const { return _template ? _template->instance.get() : nullptr; }

  const char* GetResourceFilename(int iLevel) const override;

  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

 protected:
  ~KORVidCtl() override;

 private:
  // Names from KORNameTable.
  using NamedObjects = std::vector<std::pair<const KORString*, KORBaseUnknown_WR>>;
  // Made at the first style or named object: most controls of a panel are placed by their
  // owner's template and have none of their own.
  struct TemplateState {
    const KORString* name = &KORNameTable::Intern({});
    // Sorted by name: a template registers a handful, looked up far more often.
    NamedObjects namedObjects;
    std::unique_ptr<KORSYPTemplateInstance> instance;
  };
  TemplateState& Template();
  KORBaseUnknown* PeekNamedObject(std::string_view iName) const;

  std::unique_ptr<TemplateState> _template;
};
