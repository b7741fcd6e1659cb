/*
 * Converts the colour to Qt and back around a modal chooser; cancelling gives an invalid QColor,
 * which becomes nullopt.
 */
#include "platform/qt/QtColorDialog.h"

#include <QApplication>
#include <QColorDialog>

std::optional<COLORREF> QtColorDialogService::ChooseColor(COLORREF initial) {
  const QColor start(GetRValue(initial), GetGValue(initial), GetBValue(initial));
  const QColor chosen = QColorDialog::getColor(start, QApplication::activeWindow());
  if (!chosen.isValid()) return std::nullopt;
  return RGB(chosen.red(), chosen.green(), chosen.blue());
}
