/*
 * Builds the recent-games panel: a column of flat buttons, one per slot, then a gap and the erase
 * button. EquivalenceRecentMaj stores each slot's full caption and sets its hint, then
 * elideCaptions fits the stored captions to the current width; resizeEvent repeats the fitting, so
 * a button's text always comes from captions_ and never from what it showed before.
 */
#include "shell/windows/UnitBarPanel_AppStyle.h"

#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TBarPanel_AppStyle::TBarPanel_AppStyle(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("CpFrame2"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 6, 4, 6);
  layout->setSpacing(3);
  const QIcon game = style()->standardIcon(QStyle::SP_FileIcon);
  for (int n = 0; n < shell::recent::kSlots; ++n) {
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("SpBtnZlbl%1").arg(n));
    button->setFlat(true);
    button->setIcon(game);
    button->setStyleSheet(QStringLiteral("text-align: left; padding: 4px 6px;"));
    // n is captured by value, so each button emits its own slot index.
    connect(button, &QPushButton::clicked, this, [this, n] { emit slotClicked(n); });
    layout->addWidget(button);
    SpBtnZlbl[n] = button;
  }
  layout->addSpacing(8);
  SpBtnRemZero = new QPushButton(this);
  SpBtnRemZero->setObjectName(QStringLiteral("SpBtnRemZero"));
  SpBtnRemZero->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
  layout->addWidget(SpBtnRemZero);
  layout->addStretch();
}

void TBarPanel_AppStyle::EquivalenceRecentMaj(const shell::recent::Slots& entries) {
  for (int n = 0; n < shell::recent::kSlots; ++n) {
    captions_[n] = entries[n].caption;
    SpBtnZlbl[n]->setToolTip(entries[n].hint);
  }
  elideCaptions();
}

void TBarPanel_AppStyle::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  elideCaptions();
}

void TBarPanel_AppStyle::elideCaptions() {
  // Long game names end in "..." rather than widen the side bar; the hint keeps the name.
  const int room = std::max(40, width() - 60);
  // Example: at width 250 a caption gets 190 pixels; at width 80, 80 - 60 is 20, so the floor of
  // 40 applies.
  for (int n = 0; n < shell::recent::kSlots; ++n)
    SpBtnZlbl[n]->setText(SpBtnZlbl[n]->fontMetrics().elidedText(captions_[n], Qt::ElideRight, room));
}
