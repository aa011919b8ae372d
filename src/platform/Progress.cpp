/*
 * Sends progress reports to the installed Progress, or to a silent one that drops them.
 * ProgressJob pairs begin and end around one job.
 */
#include "platform/Progress.h"

namespace platform {
namespace {

class SilentProgress : public Progress {
public:
  void begin(int) override {}
  void step(const QString&, int) override {}
  void end() override {}
};

Progress* installedProgress = nullptr;

} // namespace

Progress& progress() {
  static SilentProgress silent;
  return installedProgress ? *installedProgress : silent;
}

void setProgress(Progress* replacement) { installedProgress = replacement; }

ProgressJob::ProgressJob(int maximum) { progress().begin(maximum); }

// Each call looks up the progress in force at that moment.
ProgressJob::~ProgressJob() { progress().end(); }

void ProgressJob::step(const QString& text, int position) { progress().step(text, position); }

} // namespace platform
