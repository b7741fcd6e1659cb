#pragma once
// Scripted stand-ins for the user-interface seams and the open project.
// Each fake installs itself on construction and restores the default on
// destruction, and records what was asked.
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/DrawServices.h"
#include "model/Options.h"
#include "model/ProjectServices.h"
#include "platform/core/ToolRun.h"
#include "platform/core/Ui.h"

class ScriptedMessages : public MessageService {
 public:
  struct Asked {
    std::string text;
    MsgButtons buttons;
    MsgIcon icon;
    std::string title;  // empty: the application's title
  };
  ScriptedMessages();
  ~ScriptedMessages() override;
  // Answers in order; when the script is empty the fallback answers.
  void Answer(MsgAnswer a) { m_script.push_back(a); }
  void SetFallback(MsgAnswer a) { m_fallback = a; }
  MsgAnswer Show(const std::string& text, MsgButtons buttons, MsgIcon icon) override;
  MsgAnswer ShowTitled(const std::string& title, const std::string& text, MsgButtons buttons,
                       MsgIcon icon) override;

  std::vector<Asked> asked;
  std::vector<std::string> Texts() const;

 private:
  std::deque<MsgAnswer> m_script;
  MsgAnswer m_fallback = MsgAnswer::Ok;
};

class ScriptedDialogs : public DialogService {
 public:
  using Step = std::function<int(DialogRequest&)>;
  ScriptedDialogs();
  ~ScriptedDialogs() override;
  // The next dialog run answers through this step (it may change the
  // request's data and returns the end code).
  void Then(Step step) { m_script.push_back(std::move(step)); }
  void ThenOk() { Then([](DialogRequest&) { return kIdOk; }); }
  void ThenCancel() { Then([](DialogRequest&) { return kIdCancel; }); }
  int RunModal(DialogRequest& request) override;
  // Every dialog can be run except those listed as unavailable.
  bool CanRun(int templateId) const override { return unavailable.count(templateId) == 0; }

  std::vector<int> templates;  // template ids in the order they were run
  int fallback = kIdCancel;
  std::set<int> unavailable;

 private:
  std::deque<Step> m_script;
};

class ScriptedFileDialogs : public FileDialogService {
 public:
  struct Asked {
    std::string kind;  // "open", "save", "dir"
    std::string title, filter, defaultExt;
  };
  ScriptedFileDialogs();
  ~ScriptedFileDialogs() override;
  void Answer(std::optional<std::string> path) { m_script.push_back(std::move(path)); }
  std::optional<std::string> GetOpenFileName(const std::string& title, const std::string& filter,
                                             const std::string& defaultExt, const std::string& initial) override;
  std::optional<std::string> GetSaveFileName(const std::string& title, const std::string& filter,
                                             const std::string& defaultExt, const std::string& initial) override;
  std::optional<std::string> GetDirectory(const std::string& title, const std::string& initial) override;

  std::vector<Asked> asked;

 private:
  std::optional<std::string> Next();
  std::deque<std::optional<std::string>> m_script;
};

// The colour chooser: answers in order (nothing: Cancel); records the
// colour each run started from.
class ScriptedColors : public ColorDialogService {
 public:
  ScriptedColors();
  ~ScriptedColors() override;
  void Answer(std::optional<COLORREF> color) { m_script.push_back(color); }
  std::optional<COLORREF> ChooseColor(COLORREF initial) override;

  std::vector<COLORREF> started;

 private:
  std::deque<std::optional<COLORREF>> m_script;
};

// Outside programs that are not started: every run is recorded and answered
// from the script, or by the fallback (started, exit code 0).
class ScriptedTools : public ToolService {
 public:
  struct Run {
    bool waited;  // RunAndWait (true) or Start (false)
    ToolCommand command;
  };
  ScriptedTools();
  ~ScriptedTools() override;
  void Answer(ToolResult r) { m_script.push_back(r); }
  ToolResult RunAndWait(const ToolCommand& command) override;
  bool Start(const ToolCommand& command) override;

  std::vector<Run> runs;
  ToolResult fallback{true, false, 0};
  // Called with each command before it is answered (to look at what the
  // caller has done by then).
  std::function<void(const ToolCommand&)> onRun;

 private:
  ToolResult Next(bool waited, const ToolCommand& command);
  std::deque<ToolResult> m_script;
};

// Fixes the clock for the lifetime of the object.
class FixedClock {
 public:
  explicit FixedClock(LocalTime t);
  ~FixedClock();
};

// A project with default options and the default 3D colours, not a document.
class TestProject : public CProjectServices {
 public:
  TestProject();
  COptions& GetOptions() override { return options; }
  COLORREF Get3DColor(int index) const override;
  const LogPen* Get3DPen(int index) const override;
  const LogBrush* Get3DBrush(int index) const override;
  int GetDo3DShow() const override { return do3D; }
  int GetDoBackBuffering() const override { return 1; }
  CDiagramBase* GetSerializingDiagram() const override { return serializing; }
  CDiagramClasses* FindGeneralClassDiagram(int analysis) const override {
    return analysis ? generalAnalysis : generalDesign;
  }
  void SetModifiedFlag(bool m) override { modified = m; }
  void UpdateAllViews() override { ++updates; }

  COptions options;
  COLORREF colors[4];
  LogPen pens[4];
  LogBrush brushes[4];
  int do3D = 0;
  CDiagramBase* serializing = nullptr;
  CDiagramClasses* generalAnalysis = nullptr;
  CDiagramClasses* generalDesign = nullptr;
  bool modified = false;
  int updates = 0;
};

// Drawing services of a plain view: the fonts and pens of the project's
// options at the zoom, the scroll origin, no clipping (primitives are drawn
// as given), everything visible.  For element tests that do not need a
// whole view.
class TestDrawServices : public CDrawServices {
 public:
  explicit TestDrawServices(CProjectServices* project = nullptr, int zoom = 100)
      : project(project), zoom(zoom) {}
  LogFont GetElementFont(int category, bool recreate) override;
  COLORREF GetFontColor(int category) override;
  LogPen GetElementPen(int category, bool recreate) override;
  int GetZoom() const override { return zoom; }
  Point GetScrollOrigin() const override { return origin; }
  bool IsRectVisible(const Rect&) const override { return visible; }
  bool IsPointVisible(Point) const override { return visible; }
  bool IsPointInRange(Point p) const override {
    return p.x >= -32000 && p.x <= 32000 && p.y >= -32000 && p.y <= 32000;
  }
  void DrawClippedLine(DrawContext& dc, int x1, int y1, int x2, int y2) override;
  void DrawArrowLine(DrawContext& dc, int x1, int y1, int x2, int y2, int headLength, int flags,
                     const LogPen* pen, int angleDivisor) override;
  void DrawClippedRect(DrawContext& dc, int l, int t, int r, int b) override;
  void DrawClippedRoundRect(DrawContext& dc, int l, int t, int r, int b, int cw, int ch) override;
  Size GetMultiLineTextExtent(DrawContext& dc, const std::string& text) override;
  bool IsPrinting() const override { return printing; }
  CProjectServices* GetProject() const override { return project; }
  int GetClassCompartmentMode() const override { return compartmentMode; }
  int GetAttributeDisplayMode() const override { return attributeMode; }
  int GetOperationDisplayMode() const override { return operationMode; }
  bool IsClassInfoMode() const override { return classInfoMode; }

  CProjectServices* project;
  int zoom;
  Point origin;
  bool visible = true;
  bool printing = false;
  int compartmentMode = 0, attributeMode = 0, operationMode = 0;
  bool classInfoMode = false;
  COptions defaults;

  // Every DrawArrowLine call, in order (the head itself is the view's).
  struct ArrowCall {
    int x1, y1, x2, y2, headLength, flags, angleDivisor;
    bool hasPen;
  };
  std::vector<ArrowCall> arrows;
};

// Bytes as a hex string "0A FF ..." for readable byte-exact comparisons,
// and back (blanks are ignored).
std::string Hex(const std::vector<unsigned char>& bytes);
std::vector<unsigned char> FromHex(const std::string& hex);
