#pragma once

#include <QString>

// Long jobs report their progress through one interface, so that engines never hold a
// window: the program installs its progress window, tests install a recording double,
// and without either the progress goes nowhere.
namespace platform {

class Progress {
public:
  virtual ~Progress() = default;
  // A job of `maximum` steps starts.
  virtual void begin(int maximum) = 0;
  // What is being done and how far the job has come.
  virtual void step(const QString& text, int position) = 0;
  // The job ended, normally or by an error.
  virtual void end() = 0;
};

// The progress in force.
Progress& progress();
// Installs `replacement` (not owned); nullptr restores the silent default.
void setProgress(Progress* replacement);

// One job: begins on construction and ends on every way out.
class ProgressJob {
public:
  explicit ProgressJob(int maximum = 100);
  ~ProgressJob();
  ProgressJob(const ProgressJob&) = delete;
  ProgressJob& operator=(const ProgressJob&) = delete;

  void step(const QString& text, int position);
};

} // namespace platform
