// A style file of arbitrary bytes: parsed, then every style and sub-template of it built under a
// control. A file past a cap must build nothing.
#include <string>

#include "KORSYPStyleFile.h"
#include "KORSYPTemplateBuilder.h"
#include "kor/KORCapturingFailureSink.h"
#include "kor/KORDelayedDestruction.h"
#include "kor/KORRef.h"
#include "kor/KORSYPTemplateInstance.h"
#include "kor/KORVidCtl.h"

namespace {
void BuildUnderAControl(const KORSYPStyleFile& iFile, const KORSYPTemplateNode& iContent) {
  {
    const auto owner = KORRef<KORVidCtl>::Adopt(new KORVidCtl());
    auto instance = std::make_unique<KORSYPTemplateInstance>(iContent.GetBindingCount());
    KORSYPTemplateBuilder(owner.get(), iFile, *instance).Build(iContent);
    owner->SetTemplateInstance(std::move(instance));
  }
  KORDelayedDestruction::Perform();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* iData, size_t iSize) {
  const KORCapturingFailureSink quiet;
  const std::string text(reinterpret_cast<const char*>(iData), iSize);
  const KORSYPStyleFile& file = KORSYPStyleFile::Parse("Fuzz", text);
  if (!file.GetFault().empty()) return 0;
  for (const KORSYPTemplateNode& style : file.GetStyles()) {
    BuildUnderAControl(file, style);
    for (const KORSYPTemplateNode& sub : style.GetChildren())
      if (sub.GetKind() == KORSYPTemplateNode::Kind::Template) BuildUnderAControl(file, sub);
  }
  return 0;
}
