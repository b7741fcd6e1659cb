#pragma once
// "Entwurfs- Transferierung": confirms the transfer of one class or of the
// whole analysis diagram to design and runs it, with a small animation that
// moves while the classes are transferred.
#include <QWidget>
#include <string>

#include "dialogs/class/ClassViewModes.h"
#include "dialogs/DialogKit.h"

class CClass;

// The transfer clip, drawn in code: a class card travelling from the
// analysis model to the design model.  It runs on the one user-interface
// thread: while playing, every Step shows the next frame (repeating without
// end) and repaints at once, so the caller advances it between units of
// work.  Its id is 107.
class CTransferAnimation : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kId = 107;
  static constexpr int kFrameCount = 35;
  static constexpr int kWidth = 218, kHeight = 77;
  explicit CTransferAnimation(QWidget* parent = nullptr);

  // Shows the first frame, not playing.
  void Open();
  void Play() { m_playing = true; }
  void Stop() { m_playing = false; }
  bool IsPlaying() const { return m_playing; }
  // Next frame and an immediate repaint; nothing while stopped.
  void Step();
  int CurrentFrame() const { return m_frame; }

  QSize sizeHint() const override { return {kWidth, kHeight}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int m_frame = 0;
  bool m_playing = false;
};

class CDlgDesignTransfer : public CDlgBase {
 public:
  static constexpr int kTemplateId = 174;
  // klass: the view's selected class, or null for the whole diagram.
  CDlgDesignTransfer(CClass* klass, CClassTransferHost* view, QWidget* parent = nullptr);

  // Plays the clip, lets the view transfer (one frame per class) and closes
  // with IDOK.
  void OnOK() override;
  void OnCancel() override;

  CTransferAnimation* Animation() const { return m_animation; }
  const std::string& GetScopeText() const { return m_scope; }

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  std::string m_scope;
  CTransferAnimation* m_animation = nullptr;
  CClass* m_class;
  CClassTransferHost* m_view;
};
