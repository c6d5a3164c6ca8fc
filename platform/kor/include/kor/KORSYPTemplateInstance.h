#pragma once
// What one applied style leaves behind on its owner: its bindings (event connections live on
// the connected controls, as weak handlers). Destroyed with the owner (before its children) or
// when the owner's style is applied again.
#include <memory>
#include <vector>

class KORSYPBinding;

class KORSYPTemplateInstance {
 public:
  KORSYPTemplateInstance();
  ~KORSYPTemplateInstance();
  KORSYPTemplateInstance(const KORSYPTemplateInstance&) = delete;
  KORSYPTemplateInstance& operator=(const KORSYPTemplateInstance&) = delete;

  void AddBinding(std::unique_ptr<KORSYPBinding> iBinding);
  size_t GetBindingCount() const { return _bindings.size(); }

 private:
  std::vector<std::unique_ptr<KORSYPBinding>> _bindings;
};
