/*
 * Collects the texts of a new project beside a small looping clip. The clip's timer calls Step,
 * which advances m_frame and requests a repaint; paintEvent computes the whole picture from that
 * frame number. A left click reaches the dialog through a callback, and ToggleAnimation stops or
 * restarts the clip. The texts live in members that DoDataExchange ties to the fields.
 */
#include "dialogs/project/DlgNewProject.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/project/ProjectDialogSupport.h"

using namespace newproject;

namespace {
DialogTemplate NewProjectTemplate() {
  using K = ControlKind;
  return {CDlgNewProject::kTemplateId,
          "Neues Projekt",
          {
              {kFrame, K::Placeholder, "", 0, 0, CProjectAnimation::kWidth, CProjectAnimation::kHeight},
              {kIdStatic, K::Label, "&Name", 0, kNewColumn},
              {kName, K::Edit, "", 0, 0, 240},
              {kIdStatic, K::Label, "&Version"},
              {kVersion, K::Edit},
              {kIdStatic, K::Label, "&Autor(en)"},
              {kAuthors, K::MultiLineEdit},
              {kIdStatic, K::Label, "&Beschreibung"},
              {kDescription, K::Edit},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}

// A diagram sheet with two small class boxes and a line between them.
void DrawSheet(QPainter& p, const QRectF& r) {
  p.setPen(QPen(QColor(70, 70, 70), 1));
  p.setBrush(Qt::white);
  p.drawRect(r);
  const qreal w = r.width() / 3, h = r.height() / 3;
  // The boxes are a third of the sheet in each direction and sit symmetrically: 1.3 widths from
  // the right edge is the box itself plus the 0.3 margin that the first box has on the left.
  const QRectF a(r.left() + w * 0.3, r.top() + h * 0.4, w, h), b(r.right() - w * 1.3, r.bottom() - h * 1.4, w, h);
  p.setBrush(QColor(210, 210, 255));
  p.drawRect(a);
  p.drawRect(b);
  p.drawLine(a.center(), b.center());
}
}  // namespace

// --- CProjectAnimation

CProjectAnimation::CProjectAnimation(QWidget* parent) : QWidget(parent) {
  setObjectName(QString::number(kId));
  setMinimumSize(kWidth, kHeight);
  m_timer.setInterval(kFrameMs);
  QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Step(); });
}

void CProjectAnimation::Play() {
  m_frame = 0;
  m_timer.start();
  update();
}

void CProjectAnimation::Stop() { m_timer.stop(); }

void CProjectAnimation::Step() {
  // Frame 23 wraps to 0, so one round of 24 frames at 120 ms takes 2.88 seconds.
  m_frame = (m_frame + 1) % kFrameCount;
  update();
}

void CProjectAnimation::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && m_onClick) m_onClick();
  QWidget::mousePressEvent(event);
}

void CProjectAnimation::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  // The clip keeps its own size, centred in whatever room it gets.
  const QRectF clip(std::max(0, (width() - kWidth) / 2), std::max(0, (height() - kHeight) / 2), kWidth, kHeight);
  // The project folder at the bottom.
  const QRectF folder(clip.left() + 22, clip.bottom() - 44, clip.width() - 44, 38);
  p.setPen(QPen(QColor(120, 90, 30), 1));
  p.setBrush(QColor(240, 200, 110));
  // The folder's tab rises 6 above its top edge and is painted before the sheets, so they pass in
  // front of it.
  p.drawRect(QRectF(folder.left(), folder.top() - 6, folder.width() * 0.4, 8));
  // Three sheets fall into it one after the other; each disappears behind
  // its front wall.
  const QSizeF sheet(34, 26);
  // Each sheet gets 24 / 3 = 8 frames before the next one starts.
  const int perSheet = kFrameCount / 3;
  for (int i = 0; i < 3; ++i) {
    const int f = m_frame - i * perSheet;
    if (f < 0) continue;
    // t runs from 0 to 1 over a sheet's eight frames and then stays at 1. At frame 10 the first
    // sheet has arrived, the second has f = 2 and t = 2/7, and the third has f = -6 and is
    // skipped.
    const qreal t = std::min(1.0, qreal(f) / (perSheet - 1));
    const qreal x = clip.left() + 12 + i * 30;
    // With the clip's top at 0 the folder's top is at 76, so a sheet's upper edge moves from 4 to
    // 86.
    const qreal y = clip.top() + 4 + t * (folder.top() + 10 - clip.top() - 4);
    DrawSheet(p, QRectF(QPointF(x, y), sheet));
  }
  // The front wall has to be painted last to cover the sheets that have sunk behind it.
  p.setBrush(QColor(250, 215, 130));
  p.drawRect(folder);
}

// --- CDlgNewProject

CDlgNewProject::CDlgNewProject(QWidget* parent)
    : CDlgBase(NewProjectTemplate(), parent), m_name(ProjectDialogString(kIdsUntitled)) {}

void CDlgNewProject::DoDataExchange(CDataExchange& dx) {
  // Only the authors text is exchanged with a length limit, 60.
  dx.Text(kAuthors, m_authors, kMaxAuthors);
  dx.Text(kDescription, m_description);
  dx.Text(kName, m_name);
  dx.Text(kVersion, m_version);
}

void CDlgNewProject::OnInitDialog() {
  // The clip is built once; if the dialog is initialised again, the existing widget just starts
  // over from its first frame.
  if (!m_animation) {
    if (QWidget* host = GetDlgItem(kFrame)) {
      // The clip covers the frame's whole area.
      auto* layout = new QVBoxLayout(host);
      layout->setContentsMargins(0, 0, 0, 0);
      // The host becomes the Qt parent and deletes the clip; m_animation is a plain pointer that
      // must not be deleted here.
      m_animation = new CProjectAnimation(host);
      m_animation->SetOnClick([this] { ToggleAnimation(); });
      layout->addWidget(m_animation);
    }
  }
  if (m_animation) {
    m_animation->Play();
    m_playing = 1;
  }
  UpdateData(false);
}

void CDlgNewProject::ToggleAnimation() {
  // There is no clip before OnInitDialog has run or when the frame control was not found; the call
  // then does nothing.
  if (!m_animation) return;
  if (m_playing) {
    m_animation->Stop();
    m_playing = 0;
  } else {
    // Play and Stop are paired with m_playing throughout, because the flag, not the timer, decides
    // what the next click does.
    m_animation->Play();
    m_playing = 1;
  }
}
