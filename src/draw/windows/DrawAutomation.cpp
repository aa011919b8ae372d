/*
 * Shows the automatic draw's state on a draw screen's labels and turns the animation choice off
 * for a run and back afterwards. started remembers the checked radio button before clicking off;
 * stopped clicks it again, so it restores the choice only after started has run.
 */
#include "draw/windows/DrawAutomation.h"

#include "shell/InterfaceTexts.h"
#include "texts/AAETirage.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace draw {

AutomationTexts automationTexts(const InterfaceTexts& texts) {
  return {.running = texts.text(texts::AutoDrawInProgress),
          .done = texts.text(texts::AutoDrawDone),
          .off = texts.text(texts::AutoDrawOff),
          .stopAsked = texts.text(texts::AutoDrawStopRequested)};
}

void DrawAutomation::started() {
  controls.status->setText(texts.running);
  animationBefore_ = controls.off->isChecked() ? controls.off : controls.on;
  // click rather than setChecked sends clicked, so whatever is connected to the buttons runs as
  // for the organiser's own choice.
  controls.off->click();
  controls.choice->setEnabled(false);
  controls.permanent->setEnabled(false);
}

void DrawAutomation::done() { controls.status->setText(texts.done); }

void DrawAutomation::stopped() {
  controls.choice->setEnabled(true); // first: a disabled choice takes no click
  // If started never ran, animationBefore_ is null and no choice is clicked.
  if (animationBefore_) animationBefore_->click();
  controls.permanent->setEnabled(true);
}

void DrawAutomation::showOff() {
  for (QLabel* line : {controls.status, controls.pageStatus})
    line->setText(texts.off);
}

void DrawAutomation::showStopAsked(QLabel* line) { line->setText(texts.stopAsked); }

} // namespace draw
