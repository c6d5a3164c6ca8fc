#pragma once
// What one applied style leaves behind on its owner: its bindings (event connections live on
// the connected controls, as weak handlers). Destroyed with the owner (before its children) or
// when the owner's style is applied again.
#include <memory>
#include <vector>

class KORSypBinding;

class KORSypTemplateInstance {
 public:
  KORSypTemplateInstance();
  ~KORSypTemplateInstance();
  KORSypTemplateInstance(const KORSypTemplateInstance&) = delete;
  KORSypTemplateInstance& operator=(const KORSypTemplateInstance&) = delete;

  void AddBinding(std::unique_ptr<KORSypBinding> iBinding);
  size_t GetBindingCount() const { return _bindings.size(); }

 private:
  std::vector<std::unique_ptr<KORSypBinding>> _bindings;
};
