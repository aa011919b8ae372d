#include "app/AppWindowOpeners.h"

#include "games/windows/CreaTir.h"
#include "games/windows/CreaTirMan.h"

#include <QDialog>

#include <memory>

void AppWindowOpeners::placeholder(const char* className) {
  const QString name = QString::fromLatin1(className);
  auto window = std::make_unique<QDialog>(owner_);
  window->setObjectName(name);
  window->setWindowTitle(name);
  window->resize(480, 320);
  window->exec();
}

void AppWindowOpeners::openCreaTir() {
  auto window = std::make_unique<TfrmCreaTir>(services_, owner_);
  window->exec();
}

void AppWindowOpeners::openCreaTirMan() {
  auto window = std::make_unique<TFrmCreaTirMan>(services_, owner_);
  window->exec();
}
