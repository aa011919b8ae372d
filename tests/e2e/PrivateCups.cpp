#include "PrivateCups.h"

#include "Processes.h"
#include "XSession.h"

#include <QDir>
#include <QFile>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

bool writeFile(const QString& path, const QByteArray& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

QByteArray printerEntry(const char* tag, const QString& name, const QString& output) {
  return QStringLiteral(
             "<%1 %2>\nInfo %2\nDeviceURI file://%3\nState Idle\nAccepting Yes\nShared No\n</%1>\n")
      .arg(QLatin1String(tag), name, output)
      .toUtf8();
}

sockaddr_in loopback(quint16 port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// A port of the loopback free a moment ago; 0 when none was found.
quint16 freePort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = loopback(0);
  socklen_t length = sizeof address;
  const bool bound = probe >= 0 && bind(probe, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                     getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  if (probe >= 0) close(probe);
  return bound ? ntohs(address.sin_port) : 0;
}

bool answers(quint16 port) {
  const int client = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address = loopback(port);
  const bool connected =
      client >= 0 && ::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  if (client >= 0) close(client);
  return connected;
}

} // namespace

PrivateCups::PrivateCups() {
  const QString root = folder_.path();
  // The filters run as the service's own user when it is started as root: they go through.
  QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                  QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
  for (const char* sub : {"spool", "cache", "state", "tmp", "log", "ppd", "out"})
    QDir(root).mkpath(QLatin1String(sub));
  QFile model(QStringLiteral(PELLANDRA_E2E_FOLDER "/cups/HallPrinter.ppd"));
  if (!model.open(QIODevice::ReadOnly)) return;
  const QByteArray ppd = model.readAll();
  const quint16 port = freePort();
  const QByteArray listen = "127.0.0.1:" + QByteArray::number(port);
  const bool written =
      port &&
      writeFile(root + QStringLiteral("/ppd/HallA4.ppd"), QByteArray(ppd).replace("@DEFAULT@", "A4")) &&
      writeFile(root + QStringLiteral("/ppd/HallLetter.ppd"),
                QByteArray(ppd).replace("@DEFAULT@", "Letter")) &&
      writeFile(
          root + QStringLiteral("/printers.conf"),
          printerEntry("DefaultPrinter", QStringLiteral("HallA4"), output(QStringLiteral("HallA4"))) +
              printerEntry("Printer", QStringLiteral("HallLetter"), output(QStringLiteral("HallLetter")))) &&
      writeFile(root + QStringLiteral("/cupsd.conf"),
                "Listen " + listen +
                    "\nLogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                    "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                    "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n  "
                    "</Limit>\n</Policy>\n") &&
      writeFile(root + QStringLiteral("/cups-files.conf"),
                QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                               "TempDir %1/tmp\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                               "PageLog %1/log/page_log\nFileDevice Yes\n")
                    .arg(root)
                    .toUtf8());
  if (!written) return;
  daemon_ =
      e2e::startProcess(QStringLiteral("/usr/sbin/cupsd"),
                        {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
                         QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf")},
                        QProcessEnvironment::systemEnvironment());
  const bool listening =
      XSession::waitUntil([&] { return !started() || answers(port); }, e2e::patient(5000)) && started();
  if (!listening) {
    stop();
    return;
  }
  hadServer_ = qEnvironmentVariableIsSet("CUPS_SERVER");
  previousServer_ = qgetenv("CUPS_SERVER");
  qputenv("CUPS_SERVER", listen);
}

PrivateCups::~PrivateCups() {
  stop();
  if (hadServer_)
    qputenv("CUPS_SERVER", previousServer_);
  else
    qunsetenv("CUPS_SERVER");
}

QString PrivateCups::failure() const {
  return e2e::fileText(folder_.path() + QStringLiteral("/log/error_log")) +
         (daemon_ ? QString::fromLocal8Bit(daemon_->readAllStandardError()) : QString());
}

QString PrivateCups::output(const QString& queue) const {
  return folder_.path() + QStringLiteral("/out/") + queue + QStringLiteral(".pdf");
}

QString PrivateCups::waitForPrint(const QString& queue, int timeoutMs) const {
  const QString path = output(queue);
  // The queue writes the file as the job goes through; a PDF ends with its end-of-file mark.
  const bool whole = XSession::waitUntil(
      [&] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() < 8) return false;
        file.seek(file.size() - 8);
        return file.read(8).contains("%%EOF");
      },
      timeoutMs);
  return whole ? path : QString();
}

bool PrivateCups::refuseJobs(const QString& queue) const {
  // The client reaches this service through CUPS_SERVER, set while it lives.
  return QProcess::execute(QStringLiteral("cupsreject"),
                           {QStringLiteral("-r"), QStringLiteral("closed for the test"), queue}) == 0;
}

void PrivateCups::stop() {
  if (daemon_) e2e::stopProcess(daemon_);
}
