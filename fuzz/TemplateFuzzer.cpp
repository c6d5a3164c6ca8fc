// A style file of arbitrary bytes: parsed, then every style and sub-template of it built under a
// control. A file past a cap must build nothing.
#include <pugixml.hpp>
#include <string>

#include "KORSYPStyleFile.h"
#include "KORSYPTemplateBuilder.h"
#include "kor/KORCapturingFailureSink.h"
#include "kor/KORDelayedDestruction.h"
#include "kor/KORRef.h"
#include "kor/KORSYPTemplateInstance.h"
#include "kor/KORVidCtl.h"

namespace {
void BuildUnderAControl(const KORSYPStyleFile& iFile, const pugi::xml_node& iContent) {
  {
    const auto owner = KORRef<KORVidCtl>::Adopt(new KORVidCtl());
    auto instance = std::make_unique<KORSYPTemplateInstance>();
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
  // The styles are found in a copy of the document; the file's own lookups serve nested styles.
  pugi::xml_document document;
  document.load_buffer(text.data(), text.size());
  for (const pugi::xml_node& style : document.document_element().children("style")) {
    BuildUnderAControl(file, style);
    for (const pugi::xml_node& sub : style.children("template")) BuildUnderAControl(file, sub);
  }
  return 0;
}
