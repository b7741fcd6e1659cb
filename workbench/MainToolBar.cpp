#include "workbench/MainToolBar.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <algorithm>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

#include "model/Strings.h"
#include "res/CommandTable.h"
#include "views/ViewBase.h"

CZoomBox::CZoomBox(QWidget* parent) : QComboBox(parent) {
  setObjectName(QStringLiteral("zoomBox"));
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  // What is typed is applied as typed, not completed to an entry.
  setCompleter(nullptr);
  for (const char* z : {"200%", "150%", "125%", "100%", "80%", "60%", "50%", "40%", "30%", "20%", "10%"})
    addItem(QString::fromLatin1(z));
  setMinimumContentsLength(4);
  setToolTip(QString::fromStdString(CommandToolTip(cmd::kZoomBox)));
  setStatusTip(QString::fromStdString(CommandStatusText(cmd::kZoomBox)));
  connect(this, &QComboBox::activated, this, [this](int index) { Apply(itemText(index)); });
  connect(lineEdit(), &QLineEdit::returnPressed, this, [this] { Apply(currentText()); });
}

int CZoomBox::ParseZoom(const QString& text) {
  long long value = 0;
  for (QChar c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c.unicode() - '0');
    if (value > 200) break;  // no overflow on long digit runs
  }
  // The box takes 10..200 as the views do; anything else is taken to the nearer end.
  if (value < 10) return 10;
  if (value > 200) return 200;
  return int(value);
}

void CZoomBox::SetZoom(int zoom, CViewBase* view) {
  setEditText(QStringLiteral("%1%").arg(zoom));
  m_target = view;
  update();
}

void CZoomBox::Apply(const QString& text) {
  if (!m_target) return;
  const int zoom = ParseZoom(text);
  m_target->SetZoom(zoom);
  setEditText(QStringLiteral("%1%").arg(zoom));
  update();
}

void CZoomBox::keyPressEvent(QKeyEvent* event) {
  // Keys reach the box, which hands the others to its edit field.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Apply(currentText());
    event->accept();
    return;
  }
  QComboBox::keyPressEvent(event);
}

void CZoomBox::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  // Its own list taking the focus is no leaving.
  if (event->reason() == Qt::PopupFocusReason || !m_target) return;
  setEditText(QStringLiteral("%1%").arg(m_target->GetZoom()));
}

CMainToolBar::CMainToolBar(QWidget* parent, const ActionLookup& actions)
    : QToolBar(QStringLiteral("Symbolleiste"), parent) {
  setObjectName(QStringLiteral("mainToolBar"));
  setIconSize(QSize(16, 16));
  for (int id : GetMainToolBarButtons()) {
    if (id == 0) {
      addSeparator();
    } else if (id == cmd::kZoomBoxButton) {
      m_zoomBox = new CZoomBox(this);
      m_zoomBox->setFixedWidth(70);
      m_zoomBox->setEnabled(false);
      addWidget(m_zoomBox);
    } else if (QAction* a = actions(id)) {
      addAction(a);
    }
  }
}

QString CMainToolBar::ModeText() const {
  if (m_mode < 0) return QStringLiteral("Analyse");
  if (m_mode > 0) return QStringLiteral("Entwurf");
  return QString::fromStdString(LoadString(109).empty() ? std::string("Kavor") : LoadString(109));
}

void CMainToolBar::SetViewState(int mode, int zoom, CViewBase* view) {
  if (m_zoomBox) m_zoomBox->SetZoom(zoom, view);
  int next = m_mode;
  if (mode < 0 && m_mode >= 0)
    next = kAnalysis;
  else if (mode > 0 && m_mode <= 0)
    next = kDesign;
  else if (mode == 0 && m_mode != 0)
    next = kNone;
  if (next == m_mode) return;
  m_mode = next;
  if (m_zoomBox) m_zoomBox->setEnabled(m_mode != kNone);
  update();
}

void CMainToolBar::paintEvent(QPaintEvent* event) {
  QToolBar::paintEvent(event);
  const QRect client = rect();
  const int r = client.right() - 1;
  const int height = client.bottom() - 8;
  if (height <= 0) return;
  QPainter p(this);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(height);
  font.setWeight(QFont::Normal);
  // The height is the text's cell (ascent and descent), not its em size.
  if (const int cell = QFontMetrics(font).height(); cell > height) font.setPixelSize(std::max(1, height * height / cell));
  p.setFont(font);
  QColor shadow, text;
  if (m_mode < 0) {
    shadow = QColor(128, 128, 128);
    text = QColor(255, 255, 0);
  } else if (m_mode > 0) {
    shadow = QColor(0, 128, 0);
    text = QColor(0, 255, 0);
  } else {
    shadow = QColor(0, 0, 128);
    text = QColor(0, 0, 255);
  }
  const QString label = ModeText();
  const int baseline = 4 + p.fontMetrics().ascent();
  const int width = p.fontMetrics().horizontalAdvance(label);
  p.setPen(shadow);
  p.drawText(r - 1 - width, baseline + 1, label);
  p.setPen(text);
  p.drawText(r - 2 - width, baseline, label);
}

void CMainToolBar::resizeEvent(QResizeEvent* event) {
  QToolBar::resizeEvent(event);
  update();  // the label follows the right edge
}

CToolPalette::CToolPalette(QWidget* parent, const ActionLookup& actions)
    : QWidget(parent, Qt::Tool | Qt::WindowDoesNotAcceptFocus), m_actions(actions) {
  // A click on a button leaves the keyboard with the diagram window, as a
  // floating toolbar does: Delete, Enter and the menu keys go on working.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setObjectName(QStringLiteral("toolPalette"));
  setWindowTitle(QStringLiteral("Werkzeuge"));
  m_grid = new QGridLayout(this);
  m_grid->setContentsMargins(5, 5, 5, 5);
  m_grid->setSpacing(1);
  m_grid->setSizeConstraint(QLayout::SetFixedSize);
  LoadButtons(0);
}

bool CToolPalette::event(QEvent* e) {
  // A button's prompt stops at the palette, a window of its own; the main
  // window shows it in its status bar as it does for the main toolbar.
  if (e->type() == QEvent::StatusTip && parentWidget()) return QCoreApplication::sendEvent(parentWidget(), e);
  return QWidget::event(e);
}

void CToolPalette::LoadButtons(int paletteKind) {
  for (QWidget* w : m_widgets) delete w;
  m_widgets.clear();
  m_buttons = GetPaletteButtons(paletteKind);
  for (int id : m_buttons) {
    if (id == 0) {
      auto* line = new QFrame(this);
      line->setFrameShape(QFrame::VLine);
      line->setFrameShadow(QFrame::Sunken);
      m_widgets.push_back(line);
      continue;
    }
    auto* button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(24, 24);
    button->setFocusPolicy(Qt::NoFocus);
    if (QAction* a = m_actions ? m_actions(id) : nullptr) button->setDefaultAction(a);
    m_widgets.push_back(button);
  }
  Layout();
}

void CToolPalette::SetColumns(int n) {
  m_columns = n < 1 ? 1 : n;
  Layout();
}

void CToolPalette::Layout() {
  for (QWidget* w : m_widgets) m_grid->removeWidget(w);
  // Every button counts for the rows, separators too, as in a wrapped toolbar.
  for (int i = 0; i < int(m_widgets.size()); ++i) {
    m_grid->addWidget(m_widgets[i], i / m_columns, i % m_columns);
    m_widgets[i]->show();
  }
  adjustSize();
}
