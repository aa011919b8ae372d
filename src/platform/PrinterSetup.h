#pragma once

#include <QSize>

#include <algorithm>
#include <functional>
#include <optional>

// The current printer as the page documents see it: its paper (portrait size in
// hundredths of a millimetre), its orientation and the edge of the paper it leaves white. Each new document
// takes both; the layouts change the orientation before they begin a document, and the print window puts it
// back to portrait when it closes.
namespace platform {

enum class Orientation { Portrait, Landscape };

// Paper sizes in 0.01 mm, portrait.
inline constexpr QSize kA4{21000, 29700};
inline constexpr QSize kLetter{21590, 27940};
// 4.2 mm: the edge of the paper a common laser printer leaves white; no ink goes there.
inline constexpr int kUnprintedEdge = 420;

class PrinterSetup {
public:
  // The process-wide printer, read once from the system's default printer
  // (A4 portrait when there is none, or no reader is installed).
  static PrinterSetup& current();
  // How the system's default printer is read; the application object installs it
  // before the first use of `current()`.
  static void setSystemReader(std::function<std::optional<PrinterSetup>()> reader);

  PrinterSetup(QSize paper = kA4, Orientation orientation = Orientation::Portrait);

  QSize paper() const { return paper_; }
  Orientation orientation() const { return orientation_; }
  void setPaper(QSize portraitSize) { paper_ = portraitSize; }
  void setOrientation(Orientation orientation) { orientation_ = orientation; }
  // The edge of the paper no ink goes to, in units: at least kUnprintedEdge.
  int edge() const { return edge_; }
  void setEdge(int units) { edge_ = std::max(units, kUnprintedEdge); }
  bool installed() const { return installed_; }
  void setInstalled(bool installed) { installed_ = installed; }

private:
  QSize paper_;
  Orientation orientation_;
  int edge_ = kUnprintedEdge;
  bool installed_ = false;
};

// A paper size in millimetres rounded to whole page units, so that a driver that
// reports 215.9 x 279.4 mm gives exactly 21590 x 27940.
QSize paperUnits(double widthMm, double heightMm);

} // namespace platform
