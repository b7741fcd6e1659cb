/*
 * Asks for confirmation, then lets the view transfer one class or the whole diagram while a drawn
 * clip shows progress. OnInitDialog puts the clip into the placeholder and sets the scope text.
 * OnOK starts the clip, and the callback handed to the view advances it by one frame per class.
 * All of it runs on one thread, so the clip has to repaint itself between classes.
 */
#include "dialogs/class/DlgDesignTransfer.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>

#include "model/Class.h"

namespace {

constexpr int kScope = 1017;
constexpr int kPlaceholder = 1108;

DialogTemplate DesignTransferTemplate() {
  using K = ControlKind;
  return {CDlgDesignTransfer::kTemplateId,
          "Entwurfs- Transferierung",
          {
              {kPlaceholder, K::Placeholder, "Animate1", 0, 0, CTransferAnimation::kWidth,
               CTransferAnimation::kHeight},
              {kIdStatic, K::Label, "Transferiere"},
              {kScope, K::Edit, "", 0, kReadOnly},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Cancel"},
          }};
}

// One model as a labelled tray.
void DrawModel(QPainter& p, const QRect& r, const QString& label, const QColor& tint) {
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(tint);
  p.drawRoundedRect(r, 4, 4);
  p.setPen(QColor(30, 30, 30));
  p.drawText(r.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, label);
}

// A class card: name bar and two member compartments.
void DrawCard(QPainter& p, const QRect& r, const QColor& head) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawRect(r);
  const int h = r.height() / 3;
  // The fill starts one pixel inside and ends one before the first dividing line, so the black
  // frame stays visible.
  p.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 1, h - 1), head);
  p.drawLine(r.left(), r.top() + h, r.right(), r.top() + h);
  p.drawLine(r.left(), r.top() + 2 * h, r.right(), r.top() + 2 * h);
}

}  // namespace

// --- CTransferAnimation

CTransferAnimation::CTransferAnimation(QWidget* parent) : QWidget(parent) {
  setObjectName(QString::number(kId));
  setMinimumSize(kWidth, kHeight);
  // Qt therefore clears the background before a paint, and the card's earlier position leaves no
  // trace.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void CTransferAnimation::Open() {
  m_playing = false;
  m_frame = 0;
  update();
}

void CTransferAnimation::Step() {
  if (!m_playing) return;
  // Frames run from 0 to 34 and then start over, so a long transfer repeats the clip.
  m_frame = (m_frame + 1) % kFrameCount;
  // Painted now: the transfer holds the thread, so no event loop would.
  repaint();
}

void CTransferAnimation::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  // The clip keeps its own size, centred in whatever room it gets.
  const QRect clip(std::max(0, (width() - kWidth) / 2), std::max(0, (height() - kHeight) / 2), kWidth, kHeight);
  const QRect ooa(clip.left() + 2, clip.top() + 8, 56, clip.height() - 16);
  const QRect ood(clip.right() - 58, clip.top() + 8, 56, clip.height() - 16);
  DrawModel(p, ooa, "OOA", QColor(255, 244, 214));
  DrawModel(p, ood, "OOD", QColor(220, 236, 255));

  // The card leaves the analysis tray, travels on an arc and lands in the
  // design tray; the card left behind stays (a transfer copies).
  const QSize card(26, 24);
  const QPoint from(ooa.center().x() - card.width() / 2, ooa.bottom() - card.height() - 6);
  const QPoint to(ood.center().x() - card.width() / 2, ood.bottom() - card.height() - 6);
  DrawCard(p, QRect(from, card), QColor(240, 200, 120));
  // Dividing by 34 makes t run from exactly 0 to exactly 1, so the last frame lands on the target
  // spot.
  const double t = double(m_frame) / (kFrameCount - 1);
  const int x = from.x() + int((to.x() - from.x()) * t + 0.5);
  // A parabola: 0 at both ends and 22 pixels at t = 0.5, which is frame 17. Adding 0.5 rounds to
  // the nearest pixel.
  const int lift = int(4.0 * t * (1.0 - t) * 22 + 0.5);
  // Dotted track of the arc.
  p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DotLine));
  p.setBrush(Qt::NoBrush);
  QPainterPath track;
  track.moveTo(from.x() + card.width(), from.y() + card.height() / 2);
  // The curve rises only half way to its control point, so -30 puts its top 21 above the card's
  // middle, close to the 22 the card rises.
  track.quadTo((from.x() + to.x() + card.width()) / 2.0, from.y() - 30, to.x(), to.y() + card.height() / 2);
  p.drawPath(track);
  const QColor head = t < 0.5 ? QColor(240, 200, 120) : QColor(140, 180, 235);
  // Both trays have the same top and height, so from.y() is the base line for the whole way.
  DrawCard(p, QRect(QPoint(x, from.y() - lift), card), head);
}

// --- CDlgDesignTransfer

CDlgDesignTransfer::CDlgDesignTransfer(CClass* klass, CClassTransferHost* view, QWidget* parent)
    : CDlgBase(DesignTransferTemplate(), parent), m_class(klass), m_view(view) {}

void CDlgDesignTransfer::DoDataExchange(CDataExchange& dx) { dx.Text(kScope, m_scope); }

void CDlgDesignTransfer::OnInitDialog() {
  // A repeated call keeps the existing clip. The placeholder is its Qt parent and deletes it.
  if (!m_animation) {
    if (QWidget* host = GetDlgItem(kPlaceholder)) {
      // The clip covers the placeholder's whole area.
      auto* layout = new QVBoxLayout(host);
      layout->setContentsMargins(0, 0, 0, 0);
      m_animation = new CTransferAnimation(host);
      layout->addWidget(m_animation);
    }
  }
  if (m_animation) m_animation->Open();
  // m_class decides only this text. The view itself picks what it transfers, so the caller must
  // pass the class that is selected there.
  m_scope = m_class ? "Klasse : " + m_class->GetName() : "Gesamtes Diagramm";
  UpdateData(false);
}

void CDlgDesignTransfer::OnOK() {
  // When the exchange fails, the dialog stays open and nothing is transferred.
  if (!UpdateData(true)) return;
  if (m_animation) m_animation->Play();
  if (m_view) {
    CTransferAnimation* animation = m_animation;
    // The callback comes just before a class is transferred, so the first class already shows
    // frame 1.
    m_view->TransferClasses([animation](const CClass&) {
      if (animation) animation->Step();
    });
  }
  if (m_animation) m_animation->Stop();
  EndDialog(kIdOk);
}

void CDlgDesignTransfer::OnCancel() {
  if (m_animation) m_animation->Stop();
  CDlgBase::OnCancel();
}
