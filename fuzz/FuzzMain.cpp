// The libFuzzer program: the reader named by PELLANDRA_FUZZ_TARGET in the environment.
#include "FuzzTargets.h"

#include "platform/MessageDialog.h"
#include "platform/Notices.h"
#include "platform/Pictures.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The readers report damaged files: millions of messages would only slow the run.
class SilentNotices final : public platform::Notices {
public:
  void showMessage(const QString&) override {}
  int messageBox(const QString&, const QString&, platform::NoticeIcon, platform::NoticeButtons) override {
    return platform::mrOk;
  }
  void errorBox(const QString&) override {}
  void informationNote(const QString&, const QString&) override {}
  int messageDialog(const platform::MessageDialog& dialog) override {
    return platform::modalResultOf(dialog.escapeButton);
  }
  void taskDialog(const QString&, const QString&) override {}
  QString saveFileName(const QString&, const QStringList&) override { return {}; }
};

const fuzz::Target* chosen = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt keeps its arguments: give it its own, not libFuzzer's options.
  static int qtArgc = 1;
  static char* qtArgv[] = {(*argv)[0], nullptr};
  static QGuiApplication app(qtArgc, qtArgv);
  static SilentNotices notices;
  platform::setNotices(&notices);
  platform::setPictureHelper({QStringLiteral(PELLANDRA_PICTURE_HELPER), 2});
  chosen = fuzz::target(qEnvironmentVariable("PELLANDRA_FUZZ_TARGET"));
  if (!chosen) {
    std::fputs("PELLANDRA_FUZZ_TARGET names no reader\n", stderr);
    std::exit(2);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  chosen->run(QByteArrayView(data, static_cast<qsizetype>(size)));
  return 0;
}
