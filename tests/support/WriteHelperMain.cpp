// A whole-file write as the program makes one, in a process of its own so that a test can
// watch what it asks of the system: the file named by the first argument gets the second
// as its new content. Ends with 0 once the content is in place.
#include "platform/TemporaryFiles.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = app.arguments().mid(1);
  if (arguments.size() != 2) return 2;
  platform::NewContent content(arguments[0]);
  const QByteArray text = arguments[1].toUtf8();
  return content.open() && content.file().write(text) == text.size() && content.commit() ? 0 : 1;
}
