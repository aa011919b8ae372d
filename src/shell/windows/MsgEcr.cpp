#include "shell/windows/MsgEcr.h"

#include "shell/Services.h"
#include "shell/windows/ScreenFit.h"
#include "texts/MsgEcr.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kLineHeight = 112;  // each large line, where the screen has room
constexpr int kLetterHeight = 93; // its letters' pixel size at that height
} // namespace

TFrmMsgEcr::TFrmMsgEcr(ShellServices& services, QWidget* parent) : QDialog(parent), services_(services) {
  setObjectName(QStringLiteral("FrmMsgEcr"));
  setWindowTitle(QStringLiteral("Loto - Quine"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  // Light letters on a dark hall screen, whatever the theme.
  setStyleSheet(QStringLiteral("#FrmMsgEcr { background: #0b1a2e; }"
                               "#FrmMsgEcr > QLabel { color: #ffe066; }"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  QFont large(QStringLiteral("Liberation Sans"));
  large.setPixelSize(kLetterHeight);
  large.setBold(true);
  for (int n = 0; n < 6; ++n) {
    auto* line = new QLabel(this);
    line->setObjectName(QStringLiteral("Label%1").arg(n + 1));
    line->setFont(large);
    line->setAlignment(Qt::AlignCenter);
    // 112 pixels high on a screen with room for it; the six lines share a smaller
    // screen's height, their letters shrinking with them.
    line->setMaximumHeight(kLineHeight);
    // A long line is cut by the window's edge instead of widening it.
    line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    column->addWidget(line, 1);
    Labels[n] = line;
  }
  column->addStretch(0);

  Button2 = new QPushButton(this);
  Button2->setObjectName(QStringLiteral("Button2"));
  auto* again = new QHBoxLayout;
  again->setContentsMargins(8, 0, 8, 8);
  again->addStretch(1);
  again->addWidget(Button2);
  column->addLayout(again);

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setAutoFillBackground(true); // in the theme's colours, under the hall screen
  auto* fields = new QGridLayout(Panel1);
  fields->setContentsMargins(10, 8, 10, 8);
  for (int n = 0; n < 6; ++n) {
    auto* edit = new QLineEdit(Panel1);
    edit->setObjectName(QStringLiteral("Edit%1").arg(n + 1));
    edit->setMaxLength(120);
    auto* caption = new QLabel(QStringLiteral("Lg.%1").arg(n + 1), Panel1);
    fields->addWidget(caption, n % 3, (n / 3) * 2);
    fields->addWidget(edit, n % 3, (n / 3) * 2 + 1);
    Edits[n] = edit;
  }
  Button1 = new QPushButton(Panel1);
  Button1->setObjectName(QStringLiteral("Button1"));
  fields->addWidget(Button1, 0, 4, 3, 1, Qt::AlignCenter);
  fields->setColumnStretch(1, 1);
  fields->setColumnStretch(3, 1);
  column->addWidget(Panel1);

  // Fields 2 and 3 copy on every change, the others when a key is released in them.
  for (int n : {1, 2})
    connect(Edits[n], &QLineEdit::textChanged, this, [this] { CopieTextes(); });
  for (int n : {0, 3, 4, 5})
    Edits[n]->installEventFilter(this);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  shell::windows::fitToScreen(*this, QSize(1112, 766));
}

void TFrmMsgEcr::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const int height = Labels[0]->height();
  for (QLabel* line : Labels) {
    QFont letters = line->font();
    letters.setPixelSize(std::max(1, kLetterHeight * height / kLineHeight));
    line->setFont(letters);
  }
}

void TFrmMsgEcr::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

bool TFrmMsgEcr::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease) CopieTextes();
  return QDialog::eventFilter(watched, event);
}

void TFrmMsgEcr::FormShow() {
  Button2->hide();
  Panel1->show();
  for (int n = 0; n < 6; ++n) {
    Labels[n]->clear();
    Edits[n]->clear();
  }
  Button1->setText(services_.text(texts::MessagesHideArea));
  Button2->setText(services_.text(texts::MessagesShowTexts));
  Edits[0]->setFocus(Qt::OtherFocusReason);
}

void TFrmMsgEcr::CopieTextes() {
  for (int n = 0; n < 6; ++n)
    Labels[n]->setText(Edits[n]->text());
}

void TFrmMsgEcr::Button1Click() {
  Panel1->hide();
  Button2->show();
}

void TFrmMsgEcr::Button2Click() {
  Panel1->show();
  Button2->hide();
}
