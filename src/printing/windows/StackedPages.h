#pragma once

#include "shell/windows/ScreenFit.h"
#include "shell/windows/StackedPageSize.h"

#include <QSize>
#include <QStackedWidget>

// Pages without tabs that the window moves between itself: only the page shown counts
// for the window's size, so a small list page does not take the room of a large editor.
// The window takes the page's design size, or the screen's room when that is less.
inline void showStackedPage(QStackedWidget* pages, QWidget* page, QSize size) {
  shell::windows::sizeStackToPage(*pages, page);
  pages->setCurrentWidget(page);
  if (QWidget* window = pages->window()) {
    window->setMinimumSize(0, 0);
    shell::windows::fitToScreen(*window, size);
  }
}
