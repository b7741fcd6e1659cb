#pragma once
// "Codegeneration": writes the C++ and Java sources of one class or of a
// whole design class diagram into a folder, optionally documented by
// javadoc, and lists its progress in a report.  The folder and the three
// switches are remembered for the program run.  After a run the dialog
// stays open with "Generieren" disabled and its cancel button reading
// "Beenden".
#include <QWidget>
#include <string>

#include "dialogs/DialogKit.h"

class CClass;
class CDiagramClasses;
class CTypeList;
class QTimer;

// The control ids of the code-generation dialog.
namespace codegeneration {
enum : int {
  kSubject = 1253,
  kAnimationFrame = 1172,
  kReport = 1166,
  kDirectory = 1219,
  kBrowse = 1235,
  kCpp = 1043,
  kJava = 1068,
  kJavadoc = 1059,
  kLanguages = 1990,  // the group box "Zielsprachen" (no id of its own on the screen)
};
}  // namespace codegeneration

// The dialog's clip, drawn in code: a page that fills with source lines,
// playing on its own while the dialog is open.  Its id is 107.
class CCodeAnimation : public QWidget {
 public:
  static constexpr int kId = 107;
  static constexpr int kFrameCount = 24;
  explicit CCodeAnimation(QWidget* parent = nullptr);
  void Play();
  void Stop();
  bool IsPlaying() const;
  int CurrentFrame() const { return m_frame; }
  QSize sizeHint() const override { return {64, 64}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QTimer* m_timer;
  int m_frame = 0;
};

class CDlgCodeGeneration : public CDlgBase {
 public:
  static constexpr int kTemplateId = 140;
  // klass null: every class of the diagram.  projectPath: the project file,
  // empty when it was never saved.
  CDlgCodeGeneration(const CDiagramClasses* diagram, const CClass* klass, const CTypeList* types,
                     std::string projectPath, QWidget* parent = nullptr);

  // "Generieren": the generation run.
  void OnOK() override;
  void OnBrowse();
  void OnJavaClicked() { ApplyEnablingRule(); }
  void OnCppClicked() { ApplyEnablingRule(); }

  const std::string& GetDirectory() const { return m_directory; }
  CCodeAnimation* Animation() const { return m_animation; }

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void ApplyEnablingRule();

  std::string m_subject;
  int m_cpp;
  int m_java;
  std::string m_directory;
  int m_javadoc;
  const CClass* m_class;
  CCodeAnimation* m_animation = nullptr;
  const CDiagramClasses* m_diagram;
  const CTypeList* m_types;
  std::string m_projectPath;
};
