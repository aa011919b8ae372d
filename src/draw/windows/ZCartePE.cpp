/*
 * Builds a frameless dialog whose CartePanel fills the whole window, with a close button floated
 * over the panel's top-right corner. Showing a card is passed straight to the panel, and every
 * resize puts the button back in place.
 */
#include "draw/windows/ZCartePE.h"

#include "draw/windows/CartePanel.h"

#include <QToolButton>
#include <QVBoxLayout>

TZCartePnl::TZCartePnl(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("ZCartePnl"));
  PnlFondCom = new CartePanel(3.0 / 4, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(PnlFondCom);
  BtnClose = new QToolButton(this);
  BtnClose->setText(QStringLiteral("✕"));
  BtnClose->setStyleSheet(QStringLiteral("font-size: 20px; padding: 4px 10px;"));
  connect(BtnClose, &QToolButton::clicked, this, &QDialog::reject);
  setStyleSheet(QStringLiteral("TZCartePnl { background: #f4f4f4; }"));
  resize(1053, 561);
}

void TZCartePnl::ReceptionAffichage(const QString& viewText, const QStringList& drawn, bool darkTheme) {
  PnlFondCom->showCard(viewText, drawn, darkTheme);
}

void TZCartePnl::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  BtnClose->adjustSize();
  // The button sits 8 pixels in from the top and right edges. raise() keeps it above the panel,
  // which the layout stretches over the whole dialog.
  BtnClose->move(width() - BtnClose->width() - 8, 8);
  BtnClose->raise();
}
