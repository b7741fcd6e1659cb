#pragma once
// Renders a widget (a dialog, a page, a view) into a PNG without showing it
// on a screen, for screenshot tests and documentation.
#include <QString>

class QImage;
class QWidget;

// Lays the widget out at its size hint when it has not been shown, renders
// it and writes the PNG (creating the folder).  False when writing failed.
bool SaveWidgetPng(QWidget& widget, const QString& path);

// The folder for test pictures: $KAVOR_TEST_OUTPUT, else "test-output" in
// the temporary folder.
QString TestOutputDir();
// SaveWidgetPng into TestOutputDir()/<baseName>.png; returns the path, empty
// when writing failed.
QString RenderToTestOutput(QWidget& widget, const QString& baseName);
// Writes a picture as TestOutputDir()/<baseName>.png; returns the path,
// empty when writing failed.
QString SaveImageToTestOutput(const QImage& image, const QString& baseName);
