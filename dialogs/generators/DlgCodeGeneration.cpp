/*
 * Generates C++ or Java source for one class or a whole diagram and shows the progress in the
 * dialog. The settings are loaded from a shared store in the constructor, follow the controls
 * through DoDataExchange and are stored again in OnOK. OnOK then starts a generation run, which
 * writes its lines through ListReport into the list box. The dialog stays open after the run so
 * that the report can be read. A small widget beside it, driven by a timer, draws a page filling
 * with lines of source.
 */
#include "dialogs/generators/DlgCodeGeneration.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "codegen/CodeGeneration.h"
#include "dialogs/DirectoryDialog.h"
#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "platform/core/TextWriter.h"

namespace {

using namespace codegeneration;

DialogTemplate CodeGenerationTemplate() {
  using K = ControlKind;
  return {CDlgCodeGeneration::kTemplateId,
          "Codegeneration",
          {
              {kIdStatic, K::Label, "Codeerstellung für"},
              {kSubject, K::Edit, "", 0, kReadOnly},
              {kAnimationFrame, K::Placeholder, "", 0, 0, 64, 64},
              {kIdStatic, K::Label, "Bericht"},
              {kReport, K::ListBox, "", 0, 0, 420, 200},
              {kIdStatic, K::Label, "&Verzeichnis"},
              {kDirectory, K::Edit, "", 0, kReadOnly},
              {kBrowse, K::PushButton, "..."},
              {kLanguages, K::GroupBox, "Zielsprachen"},
              {kCpp, K::CheckBox, "C++", kLanguages},
              {kJava, K::CheckBox, "Java", kLanguages},
              {kJavadoc, K::CheckBox, "Javadoc", kLanguages},
              {kIdOk, K::PushButton, "Generieren"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}

// The report as the list box shows it.
class ListReport : public CodeGenerationReport {
 public:
  // The form is held by reference; the report lives in OnOK and so ends before the dialog does.
  explicit ListReport(CDlgForm& form) : m_form(form) {}
  // The newest line stays in view, so that the report shows the progress.
  void AddLine(const std::string& line) override {
    m_form.AddString(kReport, line);
    if (auto* list = qobject_cast<QListWidget*>(m_form.GetDlgItem(kReport))) list->scrollToBottom();
  }
  void Refresh() override {
    // repaint() draws at once. update() would wait for the event loop, to which OnOK returns only
    // after the run.
    if (QWidget* list = m_form.GetDlgItem(kReport)) list->repaint();
  }

 private:
  CDlgForm& m_form;
};

}  // namespace

// --- CCodeAnimation

CCodeAnimation::CCodeAnimation(QWidget* parent) : QWidget(parent), m_timer(new QTimer(this)) {
  setObjectName(QString::number(kId));
  setMinimumSize(48, 48);
  m_timer->setInterval(120);
  QObject::connect(m_timer, &QTimer::timeout, this, [this] {
    // Wraps to frame 0 after the last one, which starts the page again empty.
    m_frame = (m_frame + 1) % kFrameCount;
    update();
  });
}

void CCodeAnimation::Play() { m_timer->start(); }
void CCodeAnimation::Stop() { m_timer->stop(); }
bool CCodeAnimation::IsPlaying() const { return m_timer->isActive(); }

void CCodeAnimation::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  const int side = std::min(width(), height()) - 4;
  // The page is three quarters as wide as the square, and side / 8 is half of the quarter left
  // over, which centres it. In a widget of 64 by 64, side is 60 and the page starts at x = 2 + 7 =
  // 9, is 45 wide and 60 high.
  const QRect page((width() - side) / 2 + side / 8, (height() - side) / 2, side * 3 / 4, side);
  p.setPen(QPen(QColor(80, 80, 80), 1));
  p.setBrush(Qt::white);
  p.drawRect(page);
  // Lines of source appear one by one, indented like a class body.
  const int lines = 8;
  // Frame 0 shows no line and the last frame all eight. Multiplying before dividing matters, as
  // the integer quotient of frame and count would be 0 until the last frame.
  const int shown = m_frame * lines / (kFrameCount - 1);
  const int step = std::max(1, page.height() / (lines + 1));
  const int indents[lines] = {0, 1, 2, 2, 1, 2, 2, 0};
  const int lengths[lines] = {5, 2, 6, 4, 3, 5, 3, 2};
  for (int i = 0; i < std::min(shown, lines); ++i) {
    const int y = page.top() + step * (i + 1);
    // Indents and lengths are tenths of the page width. On a page 45 wide an indent of 2 is 9
    // pixels, and a length of 6 is 27.
    const int x = page.left() + 4 + indents[i] * page.width() / 10;
    const int w = lengths[i] * page.width() / 10;
    // The newest line is blue, the earlier ones grey.
    p.setPen(QPen(i == shown - 1 ? QColor(30, 90, 200) : QColor(120, 120, 120), 2));
    // The end is cut off 3 pixels before the page's right edge, so no line runs over the border.
    p.drawLine(x, y, std::min(x + w, page.right() - 3), y);
  }
}

// --- CDlgCodeGeneration

CDlgCodeGeneration::CDlgCodeGeneration(const CDiagramClasses* diagram, const CClass* klass, const CTypeList* types,
                                       std::string projectPath, QWidget* parent)
    : CDlgBase(CodeGenerationTemplate(), parent),
      m_class(klass),
      m_diagram(diagram),
      m_types(types),
      m_projectPath(std::move(projectPath)) {
  CodeGenerationSettings& remembered = RememberedCodeGenerationSettings();
  // Written through the reference, so the project's folder also becomes the remembered one if
  // there was none.
  if (remembered.directory.empty()) remembered.directory = ParentFolder(m_projectPath);
  m_cpp = remembered.cpp;
  m_java = remembered.java;
  m_directory = remembered.directory;
  m_javadoc = remembered.javadoc;
  OnClicked(kBrowse, [this] { OnBrowse(); });
  OnClicked(kJava, [this] { OnJavaClicked(); });
  OnClicked(kCpp, [this] { OnCppClicked(); });
}

void CDlgCodeGeneration::DoDataExchange(CDataExchange& dx) {
  dx.Text(kSubject, m_subject);
  dx.Check(kCpp, m_cpp);
  dx.Check(kJava, m_java);
  dx.Text(kDirectory, m_directory);
  dx.Check(kJavadoc, m_javadoc);
}

void CDlgCodeGeneration::OnInitDialog() {
  // The animation is created once; a second initialisation would otherwise put another layout and
  // widget into the same frame.
  if (!m_animation) {
    if (QWidget* host = GetDlgItem(kAnimationFrame)) {
      auto* layout = new QVBoxLayout(host);
      layout->setContentsMargins(0, 0, 0, 0);
      m_animation = new CCodeAnimation(host);
      layout->addWidget(m_animation);
    }
  }
  if (m_animation) m_animation->Play();
  if (auto* list = GetItem<QListWidget>(kReport)) list->setSelectionMode(QAbstractItemView::NoSelection);
  // A null class stands for the whole diagram, here in the caption as in the run.
  m_subject = m_class ? m_class->GetName() : "Gesamtes Diagramm";
  UpdateData(false);
  ApplyEnablingRule();
}

void CDlgCodeGeneration::ApplyEnablingRule() {
  // Asks the check boxes themselves, because m_cpp and m_java lag behind a click until the next
  // UpdateData(true). A missing box counts as not checked.
  auto checked = [this](int id) {
    auto* box = GetItem<QAbstractButton>(id);
    return box && box->isChecked();
  };
  const bool java = checked(kJava);
  // Generating needs at least one target language, and Javadoc makes sense only with Java.
  EnableItem(kIdOk, checked(kCpp) || java);
  EnableItem(kJavadoc, java);
}

void CDlgCodeGeneration::OnBrowse() {
  CDirectoryDialog chooser(m_directory);
  if (chooser.DoModal() != kIdOk) return;
  // The other fields are read first so that UpdateData(false) does not reset the boxes the user
  // has changed. The new folder is assigned afterwards, or this reading would replace it with the
  // old one.
  if (!UpdateData(true)) return;
  m_directory = chooser.GetDirectory();
  UpdateData(false);
}

void CDlgCodeGeneration::OnOK() {
  // The project's folder is the fallback target, so a project without a path is turned away before
  // anything is read or stored.
  if (m_projectPath.empty()) {
    ShowMessage("Bitte speichern Sie das Projekt,\nbevor Sie die Sourcecodeerstellung starten !!");
    return;
  }
  if (!UpdateData(true)) return;
  const std::string target = m_directory.empty() ? ParentFolder(m_projectPath) : m_directory;
  CodeGenerationSettings& remembered = RememberedCodeGenerationSettings();
  // Stores the folder as shown, even if empty; the fallback goes into target alone.
  remembered = {m_directory, m_cpp, m_java, m_javadoc};
  if (m_diagram) {
    ListReport report(*this);
    CCodeGenerationRun run(*m_diagram, m_class, m_types);
    // Runs to its end before returning, with the dialog still open and taking the report lines.
    run.Run(target, remembered, report);
  }
  // The run is over: "Generieren" is disabled, and the cancel button now reads "Beenden", as there
  // is nothing left to cancel.
  EnableItem(kIdOk, false);
  SetItemText(kIdCancel, "Beenden");
}
