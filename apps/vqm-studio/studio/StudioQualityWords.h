#pragma once
// The words the studio's own views use for the back-end's identifiers, those the panel shows: a
// render mode as "Still view", a parameter by its label, a preset by its display name.
#include <QCoreApplication>
#include <QString>

#include "kor/KORUnicodeString.h"
#include "visquality/VisQuality.h"

class StudioQualityWords {
  Q_DECLARE_TR_FUNCTIONS(StudioQualityWords)

 public:
  static QString Mode(VisQuality::RenderMode iMode);
  // The mode inside a sentence: lower case where the language writes it so, as a translator decides.
  static QString ModeInSentence(VisQuality::RenderMode iMode);
  // A group entry's name is its group's title.
  static QString Parameter(const KORUnicodeString& iName);
  // A group entry from no one preset ("Invalid") is "Mixed"; a user or saved preset not named yet
  // is "User preset N" or "Saved preset N".
  static QString Preset(VisQuality::PresetID iID, VisQuality::RenderMode iMode);
  // Whether the preset ships with the product or is the user's own, or what else is in force.
  static QString Origin(VisQuality::PresetID iID);
};
