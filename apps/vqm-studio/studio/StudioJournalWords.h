#pragma once
// What a line of the back-end's journal means to a person, in a sentence for the status bar
// ("Saved "Evening review" for the still view"); nothing for the lines a person need not hear of.
#include <QCoreApplication>
#include <QString>
#include <string>

#include "visquality/VisQuality.h"

class StudioJournalWords {
  Q_DECLARE_TR_FUNCTIONS(StudioJournalWords)
 public:
  struct Sentence {
    // Empty when the line tells nothing a person acts on.
    QString text;
    // What an action achieved (a preset saved or deleted), not one of its details.
    bool outcome = false;
  };
  static Sentence Describe(const std::string& iLine);
  // The render mode a line tells the user chose a preset for (picked one, accepted an edition,
  // saved one); NoMode for any other line.
  static VisQuality::RenderMode ChosenMode(const std::string& iLine);
};
