#include "platform/Progress.h"

namespace platform {
namespace {

class SilentProgress : public Progress {
public:
  void begin(int) override {}
  void step(const QString&, int) override {}
  void end() override {}
};

Progress* installed = nullptr;

} // namespace

Progress& progress() {
  static SilentProgress silent;
  return installed ? *installed : silent;
}

void setProgress(Progress* replacement) { installed = replacement; }

ProgressJob::ProgressJob(int maximum) { progress().begin(maximum); }

ProgressJob::~ProgressJob() { progress().end(); }

void ProgressJob::step(const QString& text, int position) { progress().step(text, position); }

} // namespace platform
