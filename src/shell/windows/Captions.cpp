/*
 * Sets the texts of a window's controls from a list of captions, each naming a control, which part
 * of it to set and which interface text to use. Each part goes through its own setter, and tab and
 * section titles are found by walking up to the container that holds the page. Group boxes are
 * fitted only after every caption is applied, because their width depends on the texts of what
 * they hold.
 */
#include "shell/windows/Captions.h"

#include "shell/InterfaceTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QCommandLinkButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolBox>

namespace {

void setText(QObject* control, const QString& text) {
  // Order matters: QMenu and QGroupBox are checked before the general QWidget case, and
  // QCommandLinkButton is caught as a QAbstractButton. A widget of none of these kinds that is not
  // a window is left unchanged.
  if (auto* menu = qobject_cast<QMenu*>(control))
    menu->setTitle(text);
  else if (auto* group = qobject_cast<QGroupBox*>(control))
    group->setTitle(text);
  else if (auto* label = qobject_cast<QLabel*>(control))
    label->setText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(control))
    button->setText(text);
  else if (auto* action = qobject_cast<QAction*>(control))
    action->setText(text);
  else if (auto* window = qobject_cast<QWidget*>(control); window && window->isWindow())
    window->setWindowTitle(text);
}

void setHint(QObject* control, const QString& text) {
  if (auto* widget = qobject_cast<QWidget*>(control))
    widget->setToolTip(text);
  else if (auto* action = qobject_cast<QAction*>(control))
    action->setToolTip(text);
}

// The first container above `page` that holds it as one of its pages.
template <class Container> void setPageTitle(QObject* page, const QString& text) {
  // The walk goes up the parents because a page is not a direct child of its QTabWidget or
  // QToolBox. The first ancestor of the right kind that lists the page is used; if none does,
  // nothing happens.
  auto* widget = qobject_cast<QWidget*>(page);
  for (QWidget* above = widget ? widget->parentWidget() : nullptr; above; above = above->parentWidget())
    if (auto* container = qobject_cast<Container*>(above); container && container->indexOf(widget) >= 0) {
      if constexpr (std::is_same_v<Container, QTabWidget>)
        container->setTabText(container->indexOf(widget), text);
      else
        container->setItemText(container->indexOf(widget), text);
      return;
    }
}

} // namespace

// Clearing the minimum width first lets the group shrink again when its title gets shorter. With a
// title 120 pixels wide, needed is 144, and it is applied only if the group's own minimum hint is
// narrower.
void fitGroupTitle(QGroupBox* group) {
  constexpr int kInsetAndFrame = 24; // the title's inset and padding, the frame on both sides
  group->setMinimumWidth(0);
  const int needed = group->fontMetrics().horizontalAdvance(group->title()) + kInsetAndFrame;
  if (needed > group->minimumSizeHint().width()) group->setMinimumWidth(needed);
}

void applyCaptions(const InterfaceTexts& texts, std::span<const Caption> captions) {
  for (const Caption& caption : captions) {
    // Captions without a control are skipped, so a list can name controls that a given window
    // lacks.
    if (!caption.control) continue;
    const QString text = texts.text(caption.text);
    switch (caption.part) {
    case CaptionPart::Text: setText(caption.control, text); break;
    case CaptionPart::Hint: setHint(caption.control, text); break;
    case CaptionPart::Tab: setPageTitle<QTabWidget>(caption.control, text); break;
    case CaptionPart::Section: setPageTitle<QToolBox>(caption.control, text); break;
    // Descriptions exist only on command link buttons; for any other control this caption does
    // nothing.
    case CaptionPart::Note:
      if (auto* link = qobject_cast<QCommandLinkButton*>(caption.control)) link->setDescription(text);
      break;
    }
  }
  // A group's title is fitted once what it holds has its texts too: the width it gets then is
  // its smallest, and a smaller one would cut its contents.
  for (const Caption& caption : captions)
    if (auto* group = qobject_cast<QGroupBox*>(caption.control)) fitGroupTitle(group);
}
