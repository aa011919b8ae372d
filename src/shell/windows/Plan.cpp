/*
 * Shows the program diagram as a scaled picture in a tool window. Both language versions are built
 * once at construction and stacked. Each show the program asks for picks the one for the current
 * interface language and resets the title from the texts, so a language change made while hidden
 * appears on the next show.
 */
#include "shell/windows/Plan.h"

#include "shell/ProgramDiagram.h"
#include "shell/Services.h"
#include "texts/Plan.h"

#include <QLabel>
#include <QPixmap>
#include <QShowEvent>
#include <QStackedLayout>

namespace {

QLabel* picture(QWidget* parent, const char* name, bool english) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  QPixmap pixmap = QPixmap::fromImage(shell::programDiagram(english));
  label->setPixmap(pixmap);
  label->setScaledContents(true); // fills the window at any size
  // With the ignored size policy, this lets the window shrink below the picture's own size.
  label->setMinimumSize(1, 1);
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  return label;
}

} // namespace

TfrmPlan::TfrmPlan(ShellServices& services, QWidget* parent)
    : QDialog(parent, Qt::Tool), services_(services) {
  setObjectName(QStringLiteral("frmPlan"));
  // One picture at a time, filling the window.
  stack_ = new QStackedLayout(this);
  Image1 = picture(this, "Image1", false);
  Image2 = picture(this, "Image2", true);
  stack_->addWidget(Image1);
  stack_->addWidget(Image2);
  setWindowTitle(QStringLiteral("Schéma de fonctionnement du programme ..."));
  resize(728, 546);
}

void TfrmPlan::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TfrmPlan::FormShow() {
  setWindowTitle(services_.text(texts::ProgramDiagramTitle));
  stack_->setCurrentWidget(services_.english() ? Image2 : Image1);
}
