#pragma once

#include <QByteArrayView>
#include <QString>

#include <vector>

// One entry point per reader of data from outside, each fed raw bytes: by the fuzzers
// (FuzzMain.cpp) and by the test that replays every case they found (fuzz/regressions/).
namespace fuzz {

struct Target {
  const char* name; // the folder of its corpus and of its regressions
  // True when the reader took the input; false when it refused it (or never refuses).
  bool (*run)(QByteArrayView input);
  // Whether the reader refuses anything: a regression case of one that does must be refused.
  bool refuses;
};

const std::vector<Target>& targets();
const Target* target(const QString& name);

} // namespace fuzz
