#pragma once
// The main toolbar with its zoom box and the painted model label, and the
// floating tool palette whose buttons follow the active diagram's kind.
#include <QComboBox>
#include <QToolBar>
#include <QWidget>
#include <functional>
#include <vector>

class CViewBase;
class QAction;
class QGridLayout;
class QToolButton;

// Gives an action for a command id (the frame's one action per id).
using ActionLookup = std::function<QAction*(int)>;

class CZoomBox : public QComboBox {
  Q_OBJECT
 public:
  explicit CZoomBox(QWidget* parent);
  // The zoom a typed or chosen text stands for: its leading digits, 10 for
  // none or 0, at most 200.
  static int ParseZoom(const QString& text);
  // Shows the zoom as "<n>%" and makes the view the target.
  void SetZoom(int zoom, CViewBase* view);
  CViewBase* Target() const { return m_target; }
  // Applies a text to the target view (nothing without one).
  void Apply(const QString& text);

 protected:
  // Return applies the typed text and goes no further.
  void keyPressEvent(QKeyEvent* event) override;
  // Text typed and not applied is dropped: the box shows the view's zoom again.
  void focusOutEvent(QFocusEvent* event) override;

 private:
  CViewBase* m_target = nullptr;
};

class CMainToolBar : public QToolBar {
  Q_OBJECT
 public:
  // -1 analysis, 0 none, 1 design.
  enum Mode { kAnalysis = -1, kNone = 0, kDesign = 1 };
  CMainToolBar(QWidget* parent, const ActionLookup& actions);
  // The zoom box shows the zoom for the view; the mode label and the zoom
  // box's enabling follow the mode's sign.
  void SetViewState(int mode, int zoom, CViewBase* view);
  int GetMode() const { return m_mode; }
  CZoomBox* GetZoomBox() const { return m_zoomBox; }
  // The label text of the current mode.
  QString ModeText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  CZoomBox* m_zoomBox = nullptr;
  int m_mode = kNone;
};

// The tool palette: the buttons of one palette kind in rows of n.
class CToolPalette : public QWidget {
  Q_OBJECT
 public:
  CToolPalette(QWidget* parent, const ActionLookup& actions);
  void LoadButtons(int paletteKind);
  void SetColumns(int n);
  int Columns() const { return m_columns; }
  // The command ids of the shown buttons (0 for a separator).
  const std::vector<int>& Buttons() const { return m_buttons; }

 protected:
  bool event(QEvent* e) override;

 private:
  void Layout();
  ActionLookup m_actions;
  QGridLayout* m_grid = nullptr;
  std::vector<int> m_buttons;
  std::vector<QWidget*> m_widgets;
  int m_columns = 2;
};
