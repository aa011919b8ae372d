#pragma once

#include "shell/windows/ScreenFit.h"

#include <QSize>
#include <QStackedWidget>

// Pages without tabs that the window moves between itself: only the page shown counts
// for the window's size, so a small list page does not take the room of a large editor.
// The window takes the page's design size, or the screen's room when that is less.
inline void showStackedPage(QStackedWidget* pages, QWidget* page, QSize size) {
  for (int i = 0; i < pages->count(); ++i)
    pages->widget(i)->setSizePolicy(pages->widget(i) == page ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                                    pages->widget(i) == page ? QSizePolicy::Preferred : QSizePolicy::Ignored);
  pages->setCurrentWidget(page);
  if (QWidget* window = pages->window()) {
    window->setMinimumSize(0, 0);
    shell::windows::fitToScreen(*window, size);
  }
}
