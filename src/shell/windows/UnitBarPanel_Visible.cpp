/*
 * Lays out the game-list panel: the list takes all spare height, a strip of three icon buttons
 * sits beneath it, and a five-entry context menu pops up over the list. Buttons and menu entries
 * get object names and icons but no text. The panel watches the strip through an event filter to
 * report presses on its background.
 */
#include "shell/windows/UnitBarPanel_Visible.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QPushButton* stripButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setIcon(parent->style()->standardIcon(icon));
  button->setIconSize({28, 28});
  button->setMinimumHeight(40);
  return button;
}

QAction* menuEntry(QMenu* menu, const char* name) {
  QAction* action = menu->addAction(QString());
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

} // namespace

TBarPanel_Visible::TBarPanel_Visible(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("CpFrame"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);

  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  layout->addWidget(ListBox1, 1);

  spnl1 = new QWidget(this);
  spnl1->setObjectName(QStringLiteral("spnl1"));
  // Presses on a button are delivered to that button, so only presses on the strip's own area
  // reach this filter and become spnl1Clicked.
  spnl1->installEventFilter(this);
  auto* strip = new QHBoxLayout(spnl1);
  strip->setContentsMargins(3, 4, 3, 4);
  strip->setSpacing(6);
  btn1Frm = stripButton(spnl1, "btn1Frm", QStyle::SP_MediaPlay);
  btn2Frm = stripButton(spnl1, "btn2Frm", QStyle::SP_TrashIcon);
  btn3Frm = stripButton(spnl1, "btn3Frm", QStyle::SP_FileDialogDetailedView);
  // Margins and spacing take 18 pixels: each button is (width - 18) / 3 wide.
  for (QPushButton* button : {btn1Frm, btn2Frm, btn3Frm}) {
    // The Ignored horizontal policy lets the strip shrink the buttons below their size hint, so
    // the panel can be narrower than three whole buttons; with stretch 1 each they share the width
    // equally.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    strip->addWidget(button, 1);
  }
  layout->addWidget(spnl1);

  PopupListe = new QMenu(this);
  PopupListe->setObjectName(QStringLiteral("PopupListe"));
  C1 = menuEntry(PopupListe, "C1");
  V1 = menuEntry(PopupListe, "V1");
  G1 = menuEntry(PopupListe, "G1");
  R1 = menuEntry(PopupListe, "R1");
  J1 = menuEntry(PopupListe, "J1");
  connect(ListBox1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupListe->popup(ListBox1->viewport()->mapToGlobal(at)); });
}

bool TBarPanel_Visible::eventFilter(QObject* watched, QEvent* event) {
  // The filter only observes: the press is passed on and handled as usual.
  if (watched == spnl1 && event->type() == QEvent::MouseButtonPress) emit spnl1Clicked();
  return QFrame::eventFilter(watched, event);
}
