#pragma once

#include "platform/Progress.h"

#include <QList>
#include <QString>

// Stands in for the progress window: installs itself and records every job and step.
class RecordingProgress : public platform::Progress {
public:
  struct Step {
    QString text;
    int position;
  };
  RecordingProgress() { platform::setProgress(this); }
  ~RecordingProgress() override { platform::setProgress(nullptr); }

  void begin(int maximum) override {
    ++begun;
    this->maximum = maximum;
  }
  void step(const QString& text, int position) override { steps.push_back({text, position}); }
  void end() override { ++ended; }
  // A job runs between a begin and its end.
  bool running() const { return begun > ended; }

  int begun = 0;
  int ended = 0;
  int maximum = 0;
  QList<Step> steps;
};
