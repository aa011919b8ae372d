/*
 * Builds the group boxes of the transfer windows: transferSection moves the given content and two
 * buttons into a new box, content above and buttons pushed right by a stretch; fillPathBox gives
 * an existing box a wrapped path label.
 */
#include "shell/windows/TransferSections.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell::windows {

QGroupBox* transferSection(QWidget* parent, QWidget* content, QPushButton* browse, QPushButton* start) {
  auto* box = new QGroupBox(parent);
  content->setParent(box);
  browse->setParent(box);
  start->setParent(box);
  // The button row has no parent until addLayout adopts it into the box's column.
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(browse);
  buttons->addWidget(start);
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(content);
  layout->addLayout(buttons);
  return box;
}

void fillPathBox(QGroupBox* box, QLabel* path) {
  path->setParent(box);
  path->setWordWrap(true);
  path->setMinimumHeight(24);
  (new QVBoxLayout(box))->addWidget(path);
}

} // namespace shell::windows
