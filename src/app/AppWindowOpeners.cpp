#include "app/AppWindowOpeners.h"

#include "app/Placeholder.h"
#include "draw/windows/AAETirage.h"
#include "draw/windows/Echange.h"
#include "draw/windows/Exo.h"
#include "draw/windows/Tirage.h"
#include "games/windows/CreaTir.h"
#include "games/windows/CreaTirMan.h"

#include <memory>

void AppWindowOpeners::placeholder(const char* className) {
  makePlaceholder(QString::fromLatin1(className), owner_)->exec();
}

void AppWindowOpeners::openCreaTir() {
  auto window = std::make_unique<TfrmCreaTir>(services_, owner_);
  window->exec();
}

void AppWindowOpeners::openCreaTirMan() {
  auto window = std::make_unique<TFrmCreaTirMan>(services_, owner_);
  window->exec();
}

void AppWindowOpeners::openEditRes() {
  auto window = std::make_unique<TfrmEditRes>(services_, owner_);
  window->exec();
}

void AppWindowOpeners::openEchange() {
  auto window = std::make_unique<TfrmEchange>(services_, *this, owner_);
  window->exec();
}

void AppWindowOpeners::showDraw(const draw::DrawStart& start) {
  if (start.bingo) {
    auto screen = std::make_unique<TfrmAAETirage>(services_, audience75_, owner_);
    screen->FormCreation(start);
    screen->exec();
    return;
  }
  auto screen = std::make_unique<TfrmTirage>(services_, start, owner_);
  screen->setAudience(audience90_);
  screen->exec();
}
