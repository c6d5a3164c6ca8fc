#pragma once
// Builds .sypstyle templates under their owner controls (format: docs/sypstyle.md).
class KORVidCtl;

class KORSYPStyleEngine {
 public:
  // Instantiates (file, style, sub-style) under iOwner and leaves its bindings in the owner's
  // template instance. The style is the owner's class's or, failing that, its nearest base's;
  // an empty sub-style means the style's own content. Does not call TemplateDataUpdated.
  // Returns false when the file, style or sub-template could not be found or parsed; faults
  // inside a template are reported (file:line) and skip only the faulty part, which still
  // returns true.
  static bool Apply(KORVidCtl* iOwner, const char* iStyleFile, const char* iStyleName, const char* iSubStyleName);
};
