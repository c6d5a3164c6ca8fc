#include "StudioJournalWords.h"

#include <QStringList>
#include <string_view>

#include "StudioQualityWords.h"
#include "visquality/VisQualityTools.h"

namespace {
// The "key=value" fields of a journal line; a quoted value (a name) comes last and is left out,
// the back-end's display name being read instead.
struct Fields {
  QString verb;
  QString viewer;
  VisQuality::RenderMode mode = VisQuality::NoMode;
  VisQuality::PresetID id = VisQuality::Invalid;
  QString value;
  QString parameter;

  explicit Fields(const std::string& iLine) {
    QStringList words = QString::fromStdString(iLine).split(' ');
    if (words.value(0) == "Repository") words.removeFirst();
    verb = words.value(0);
    for (const QString& word : words.mid(1)) {
      const qsizetype equals = word.indexOf('=');
      if (equals <= 0) continue;
      const QString key = word.left(equals), text = word.mid(equals + 1);
      // What follows may be the name's own words ("a id=High").
      if (text.startsWith('"')) break;
      if (key == "viewer")
        viewer = text;
      else if (key == "mode")
        VisQuality::Convert(KORUnicodeString(text.toStdString()), mode);
      else if (key == "tools")
        mode = VisQualityTools::GetRenderModeOf(text.toInt());
      else if (key == "id")
        id = VisQuality::Convert(KORUnicodeString(text.toStdString()));
      else if (key == "value")
        value = text;
      else if (parameter.isEmpty() && verb == "Outside")
        parameter = key;
    }
    if (verb == "SetVRQuality") mode = VisQuality::VRMode;
  }
};

QString Shown(VisQuality::PresetID iID, VisQuality::RenderMode iMode) { return StudioQualityWords::Preset(iID, iMode); }

// Whether the line's verb is one Describe puts in words: most lines (view modes, the
// repository's bookkeeping) are not, and are not taken apart.
bool Described(std::string_view iLine) {
  constexpr std::string_view kRepository = "Repository ";
  if (iLine.starts_with(kRepository)) iLine.remove_prefix(kRepository.size());
  const std::string_view verb = iLine.substr(0, iLine.find(' '));
  for (const std::string_view described :
       {"SetVQMPresetName", "SetIsVQMPresetActive", "ApplyPresetID", "ApplyPresetData", "SetVRQuality", "Outside"})
    if (verb == described) return true;
  return false;
}
}  // namespace

StudioJournalWords::Sentence StudioJournalWords::Describe(const std::string& iLine) {
  if (!Described(iLine)) return {};
  const Fields line(iLine);
  const QString mode = StudioQualityWords::ModeInSentence(line.mode);
  if (line.verb == "SetVQMPresetName")
    return {tr("Saved \"%1\" for the %2").arg(Shown(line.id, line.mode), mode), true};
  if (line.verb == "SetIsVQMPresetActive" && line.value == "false")
    return {tr("Deleted \"%1\" from the %2").arg(Shown(line.id, line.mode), mode), true};
  if (line.verb == "ApplyPresetID" || line.verb == "ApplyPresetData" || line.verb == "SetVRQuality") {
    if (line.id == VisQuality::Invalid) return {tr("Applied edited values to the %1 of %2").arg(mode, line.viewer)};
    return {tr("Applied \"%1\" to the %2 of %3").arg(Shown(line.id, line.mode), mode, line.viewer)};
  }
  if (line.verb == "Outside")
    return {tr("%1 of the %2 of %3 changed from outside")
                .arg(StudioQualityWords::Parameter(KORUnicodeString(line.parameter.toStdString())), mode, line.viewer)};
  return {};
}

VisQuality::RenderMode StudioJournalWords::ChosenMode(const std::string& iLine) {
  const Fields line(iLine);
  const bool chosen = line.verb == "SetVQMPresetName" || line.verb == "ApplyPresetID" ||
                      line.verb == "ApplyPresetData" || line.verb == "SetVRQuality";
  return chosen ? line.mode : VisQuality::NoMode;
}
