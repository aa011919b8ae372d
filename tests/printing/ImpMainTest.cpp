#include "printing/ImpMain.h"

#include "platform/PrintPreview.h"
#include "platform/ThumbnailPreview.h"
#include "shell/Services.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QMenu>
#include <QTabBar>

#include <gtest/gtest.h>

using platform::ZoomMode;

namespace {

QString line90(int number) {
  QString s = QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0'));
  for (int i = 1; i <= 27; ++i)
    s += QStringLiteral(",%1").arg(i % 3 ? i : 0, 2, 10, QLatin1Char('0'));
  return s + QStringLiteral("EN") + QString(174, u' ');
}

QStringList cards(int count) {
  QStringList out;
  for (int i = 1; i <= count; ++i)
    out << line90(i);
  return out;
}

} // namespace

TEST(ImpMainTest, ZoomIsHeldBetween30And159AndTheMenuMarksTheCurrentMode) {
  ShellServices services("Eng", "ZWK", "/tmp");
  TMainForm form(services);
  const struct {
    QAction* item;
    int zoom;
    int mark;
  } cases[] = {
      {form.Zoom25, 30, -1},  {form.Zoom50, 50, 1},    {form.Zoom100, 100, 2},
      {form.Zoom150, 150, 3}, {form.Zoom200, 159, -1},
  };
  for (const auto& c : cases) {
    c.item->trigger();
    EXPECT_EQ(form.PrintPreview->zoom(), c.zoom);
    form.ZoomPopupClick();
    EXPECT_EQ(ZoomItemToMark(form.PrintPreview->zoomMode(), form.PrintPreview->zoom()), c.mark);
    EXPECT_EQ(c.item->isChecked(), c.mark >= 0);
  }
  form.ZoomWholePage->trigger();
  form.ZoomPopupClick();
  EXPECT_TRUE(form.ZoomWholePage->isChecked());
  EXPECT_FALSE(form.Zoom150->isChecked());
  EXPECT_EQ(ZoomItemToMark(ZoomMode::PageWidth, 100), 5);
  EXPECT_EQ(ZoomItemToMark(ZoomMode::PageHeight, 100), 6);
  EXPECT_GE(form.PrintPreview->zoom(), 30);
  EXPECT_LE(form.PrintPreview->zoom(), 159);
}

TEST(ImpMainTest, PageTabsFollowThePagesAndTheThumbnails) {
  ShellServices services("Eng", "ZWK", "/tmp");
  TMainForm form(services);
  form.FilePopupClick();
  EXPECT_FALSE(form.FilePrint->isEnabled()) << "nothing to print";
  form.FormCreate(nullptr, cards(9));
  ASSERT_EQ(form.PageNavigator->count(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(form.PageNavigator->tabText(i), QString::number(i + 1));
  EXPECT_EQ(form.PageNavigator->currentIndex(), 0);
  form.PageNavigator->setCurrentIndex(2);
  EXPECT_EQ(form.PrintPreview->currentPage(), 3);
  EXPECT_EQ(form.ThumbnailPreview->currentIndex().row(), 2);
  form.ThumbnailPreview->clicked(form.ThumbnailPreview->model()->index(1, 0));
  EXPECT_EQ(form.PageNavigator->currentIndex(), 1);
  form.show();
  EXPECT_GT(form.PageNavigator->height(), 0) << "the tabs added before showing are visible";
  EXPECT_LE(form.ThumbnailPreview->renderedCount(), 3);
  form.hide();

  form.EnvoiTab(nullptr, {}, "Jeu", "List");
  EXPECT_EQ(form.PageNavigator->count(), 1);
  EXPECT_EQ(form.PageNavigator->currentIndex(), 0);
}

TEST(ImpMainTest, AShortPrintLineEndsTheLayoutWithAMessageAndKeepsTheCardsBefore) {
  RecordingNotices notices;
  ShellServices services("Eng", "ZWK", "/tmp");
  TMainForm form(services);
  bool hidden = false;
  form.ProgressHide = [&] { hidden = true; };
  QStringList list = cards(6);
  list[5] = list[5].left(50);
  form.FormCreate(nullptr, list);
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen()[0].text, services.Lgn(967) + "00006");
  EXPECT_TRUE(hidden);
  EXPECT_EQ(form.PageNavigator->count(), 2);
}

TEST(ImpMainTest, ClosingPutsThePrinterBackToPortraitForTheNextJob) {
  ShellServices services("Eng", "ZWK", "/tmp");
  {
    TMainForm sheets(services);
    sheets.FormCreateAA(nullptr, cards(6), {}, {});
    EXPECT_GT(sheets.document().pageSize().width(), sheets.document().pageSize().height());
    sheets.reject();
  }
  TMainForm next(services);
  next.FormCreate(nullptr, cards(1));
  EXPECT_LT(next.document().pageSize().width(), next.document().pageSize().height());
}

TEST(ImpMainTest, SavePdfWritesTheWholeDocumentOrReportsAndChangesNothing) {
  RecordingNotices notices;
  ShellServices services("Eng", "ZWK", "/tmp");
  TMainForm form(services);
  TempFolder folder;
  EXPECT_FALSE(form.SavePdf(folder.file("empty.pdf")));
  EXPECT_EQ(notices.seen().size(), 1);
  form.FormCreate(nullptr, cards(4));
  EXPECT_TRUE(form.SavePdf(folder.file("cards.pdf")));
  EXPECT_TRUE(TempFolder::read(folder.file("cards.pdf")).startsWith("%PDF"));
}
