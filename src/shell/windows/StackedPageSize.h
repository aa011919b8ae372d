#pragma once

#include <QObject>
#include <QSizePolicy>
#include <QStackedWidget>

namespace shell::windows {

// Only `page` counts for the size of `pages`: a larger page out of sight does not take its room.
inline void sizeStackToPage(QStackedWidget& pages, const QWidget* page) {
  for (int i = 0; i < pages.count(); ++i) {
    const QSizePolicy::Policy policy =
        pages.widget(i) == page ? QSizePolicy::Preferred : QSizePolicy::Ignored;
    pages.widget(i)->setSizePolicy(policy, policy);
  }
}

// The same for whichever page `pages` shows, now and whenever it shows another.
inline void sizeStackToShownPage(QStackedWidget& pages) {
  sizeStackToPage(pages, pages.currentWidget());
  QObject::connect(&pages, &QStackedWidget::currentChanged, &pages,
                   [&pages] { sizeStackToPage(pages, pages.currentWidget()); });
}

} // namespace shell::windows
