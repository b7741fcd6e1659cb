#pragma once
// "Neues Projekt": the name (proposed "Unbenannt"), version, authors and
// description of a new project, beside a small animation that plays until
// it is clicked (and plays again from its start at the next click).
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "dialogs/DialogKit.h"

namespace newproject {
enum : int {
  kFrame = 1172,
  kAuthors = 1100,
  kDescription = 1085,
  kName = 1128,
  kVersion = 1131,
};
constexpr int kMaxAuthors = 60;
}  // namespace newproject

// The clip of the dialog, drawn in code: diagrams that gather into a
// project folder.  It repeats without end while it plays; its id is 107.
class CProjectAnimation : public QWidget {
 public:
  static constexpr int kId = 107;
  static constexpr int kFrameCount = 24;
  static constexpr int kFrameMs = 120;
  static constexpr int kWidth = 120, kHeight = 120;
  explicit CProjectAnimation(QWidget* parent = nullptr);

  // From the first frame, repeating.
  void Play();
  void Stop();
  bool IsPlaying() const { return m_timer.isActive(); }
  int CurrentFrame() const { return m_frame; }
  // Shows the next frame (what the timer does).
  void Step();
  // Called for a left click inside the clip.
  void SetOnClick(std::function<void()> onClick) { m_onClick = std::move(onClick); }

  QSize sizeHint() const override { return {kWidth, kHeight}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QTimer m_timer;
  int m_frame = 0;
  std::function<void()> m_onClick;
};

class CDlgNewProject : public CDlgBase {
 public:
  static constexpr int kTemplateId = 200;
  explicit CDlgNewProject(QWidget* parent = nullptr);

  const std::string& GetName() const { return m_name; }
  const std::string& GetDescription() const { return m_description; }
  const std::string& GetAuthors() const { return m_authors; }
  const std::string& GetVersion() const { return m_version; }

  CProjectAnimation* Animation() const { return m_animation; }
  int IsPlaying() const { return m_playing; }
  // A left click inside the animation: stops it, or plays it from its start.
  void ToggleAnimation();

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  CProjectAnimation* m_animation = nullptr;
  int m_playing = 0;
  std::string m_authors;
  std::string m_description;
  std::string m_name;
  std::string m_version;
};
