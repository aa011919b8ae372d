# The headers nearly every file of a kind includes, compiled once per library instead of once
# per file: most of a file's compile time is Qt's headers. A header here must not change what
# the files mean: each of them still includes what it uses. The batched build parses them once
# per batch already, and there precompiling them costs more than it saves (a fifth more time
# compiling a fresh build), so they are precompiled only when files compile one by one.
if(PELLANDRA_UNITY_BUILD)
  set(precompile_by_default OFF)
else()
  set(precompile_by_default ON)
endif()
option(PELLANDRA_PRECOMPILED_HEADERS "Precompile the common Qt and standard headers" ${precompile_by_default})

set(PELLANDRA_CORE_HEADERS
  <algorithm> <array> <cerrno> <cmath> <cstdint> <functional> <memory> <optional> <utility> <vector>
  <QByteArray> <QColor> <QDateTime> <QDir> <QFile> <QFileInfo> <QFont> <QFontMetricsF> <QHash> <QImage>
  <QList> <QPainter> <QRect> <QString> <QStringList>)
set(PELLANDRA_WINDOWS_HEADERS ${PELLANDRA_CORE_HEADERS}
  <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGridLayout> <QGroupBox> <QHBoxLayout> <QKeyEvent>
  <QLabel> <QLineEdit> <QListWidget> <QMenu> <QPushButton> <QRadioButton> <QScreen> <QShowEvent>
  <QStackedWidget> <QTimer> <QToolButton> <QVBoxLayout> <QWidget>)
set(PELLANDRA_TEST_HEADERS ${PELLANDRA_WINDOWS_HEADERS} <gtest/gtest.h>
  ${PROJECT_SOURCE_DIR}/tests/support/QtPrinters.h)

# pellandra_precompile(<target> CORE|WINDOWS|TEST)
function(pellandra_precompile target kind)
  if(PELLANDRA_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${PELLANDRA_${kind}_HEADERS})
  endif()
endfunction()
