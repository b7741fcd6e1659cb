#pragma once
// The open project: its sorted diagram list, the project strings, the
// presentation options, the 3D colours with their pens and brushes and the
// view flags, the project file and the part-model files.  It is the context
// of every archive it reads or writes, so records reach it through
// ProjectOf(ar).  Plain C++: windows, views and the workspace tree are
// reached through CProjectWindows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/options/OptionsSheetRequest.h"
#include "model/DiagramBase.h"
#include "model/Options.h"
#include "model/ProjectDiagrams.h"
#include "model/ProjectServices.h"
#include "platform/core/Archive.h"
#include "platform/core/DrawContext.h"
#include "views/ViewDocumentHooks.h"
#include "workbench/ProjectWindows.h"

class CDiagramClasses;

// The layout this program writes into project and part-model files.
constexpr int kProgramVersion = 1;
constexpr int kProgramRevision = 1;

enum Color3DIndex : int { kColor3DFace = 0, kColor3DBackground = 1, kColor3DBorder = 2, kColor3DShadow = 3 };

// Registers the document's texts in the string table (done by the
// constructor; callable early by anyone who shows them).
void RegisterProjectStrings();

class CDocProject : public CProjectServices,
                    public CViewDocumentHooks,
                    public CProjectDiagrams,
                    public CProjectSettings {
 public:
  // Reads the profile section "Views".  `windows` may be null (a document
  // being loaded before it replaces the open one, or a test).
  explicit CDocProject(CProjectWindows* windows = nullptr);
  // Writes the profile section "Views" back and deletes the diagrams.
  ~CDocProject() override;
  CDocProject(const CDocProject&) = delete;
  CDocProject& operator=(const CDocProject&) = delete;

  void SetWindows(CProjectWindows* windows) { m_windows = windows; }
  CProjectWindows* GetWindows() const { return m_windows; }

  // ---- diagram list ----
  // Creates a diagram of `kind` in model `analysis` below `parent` (null at
  // the top of the model), inserts it, opens its window and adds it to the
  // workspace tree; marks the project modified.  Null when the kind has no
  // diagram class or no view yet, or the parent is not a top-level diagram
  // of the list.
  CDiagramBase* CreateDiagram(int analysis, const std::string& name, int kind, CDiagramClasses* parent);
  // Inserts at the sorted place; on success the document owns the diagram,
  // on failure (parent not in the list) the caller keeps it.
  bool InsertDiagram(CDiagramBase* diagram);
  // Deletes the diagram (a top-level class diagram with its children),
  // closing their windows; with `ask` only after "Yes" to the question.
  bool DeleteDiagram(CDiagramBase* diagram, bool ask);
  bool OpenDiagramView(CDiagramBase* diagram);
  void CloseDiagramFrame(CDiagramBase* diagram);
  // False for an empty name or one that another diagram has.
  bool RenameDiagram(CDiagramBase* diagram, const std::string& name) override;
  std::string MakeDiagramName(int kind, int analysis) const override;
  CDiagramBase* FindDiagramByName(const std::string& name) const override;
  CDiagramClasses* FindGeneralClassDiagram(int analysis) const override;
  // The model's general class diagram, created (and opened) under its
  // default name when the model has none.
  CDiagramClasses* CreateGeneralClassDiagram(int analysis) override;
  std::string GetProjectPath() const override { return m_path; }
  // The program's "Speichern" (which also lists the file among the recent
  // files); DoFileSave where no command route answers it.
  bool SaveProject() override;
  const std::vector<CDiagramBase*>& GetDiagrams() const override { return m_diagrams; }
  void UpdateWorkspace();

  // ---- project strings and settings ----
  // Changing a project string marks the project modified.
  const std::string& GetDescription() const { return m_description; }
  void SetDescription(const std::string& v);
  const std::string& GetVersion() const { return m_version; }
  void SetVersion(const std::string& v);
  const std::string& GetAuthors() const { return m_authors; }
  void SetAuthors(const std::string& v);
  COptions& GetOptions() override { return m_options; }
  // Takes over options edited elsewhere (the options sheet); marks the
  // project modified when they differ from its own.
  void SetOptions(const COptions& options) override;
  // The view flags are settings of the program, not of the project.
  int GetDoBackBuffering() const override { return m_doBackBuffering; }
  void SetDoBackBuffering(int v) override {
    m_doBackBuffering = v;
    WriteViewSettings();
  }
  int GetDo3DShow() const override { return m_do3DShow; }
  void SetDo3DShow(int v) override {
    m_do3DShow = v;
    WriteViewSettings();
  }
  // "Einstellungen": the options sheet on the project; after OK its options
  // are the sheet's and all views are updated.
  void OnSettings();
  CDiagramBase* GetSerializingDiagram() const override { return m_serializing; }

  // ---- 3D colours (Color3DIndex) ----
  COLORREF Get3DColor(int index) const override;  // 0 outside 0..3
  // Stores the colour and makes its solid pen (width 1) and brush; a
  // changed colour marks the project modified.
  void Set3DColor(int index, COLORREF color) override;
  const LogPen* Get3DPen(int index) const override;  // null outside 0..3
  const LogBrush* Get3DBrush(int index) const override;

  // ---- printing runs ----
  void BeginPrintRun() override { ++m_printRuns; }
  void EndPrintRun() override { if (m_printRuns > 0) --m_printRuns; }
  bool IsPrintRunActive() const { return m_printRuns != 0; }

  // ---- document ----
  const std::string& GetTitle() const { return m_title; }
  std::string GetProjectTitle() const override { return m_title; }
  // Sets the title and the main caption, rebuilds the workspace tree.  The
  // title alone is no project data: it does not mark the project modified.
  void SetTitle(const std::string& title);
  const std::string& GetPathName() const { return m_path; }
  // Sets the path and takes its file name as the title.
  void SetPathName(const std::string& path);
  bool IsModified() const { return m_modified; }
  void SetModifiedFlag(bool modified = true) override { m_modified = modified; }
  void UpdateAllViews() override;
  // Deletes every diagram and resets the caption.
  void DeleteContents();

  // The project file.  Storing writes the current layout; loading appends
  // the diagrams in file order.  Archive errors propagate.
  void Serialize(Archive& ar);
  // Loads the file into this document, which should be a fresh one.  On
  // any failure it shows the standard message, leaves the document empty
  // and returns false, so the caller discards it and keeps its old project.
  bool OnOpenDocument(const std::string& path);
  // Commits the views and writes the file; the old file is replaced only
  // once the new one is complete.  On failure shows the standard message
  // and leaves file, path and modified flag as they were.
  bool OnSaveDocument(const std::string& path);
  // "Speichern": saves to the path, asking for one when there is none.
  bool DoFileSave();
  // "Speichern unter": asks for a path, then saves there.
  bool DoSaveAs();

  // ---- commit protocol ----
  // Before the project closes: the save question when the project or a
  // view is modified.  False when the user cancels or the save fails.
  bool SaveModified();
  // Before one diagram window closes (never asks about the project).
  bool CanCloseFrame(CProjectView* activeView);

  // ---- part models ----
  // "Teilmodell exportieren...": the diagram of the active class-diagram view.
  bool ExportPartModel();
  bool WritePartModelFile(const std::string& path, CDiagramClasses* diagram);
  void WritePartModel(Archive& ar, CDiagramClasses* diagram);
  // "Teilmodell importieren...": true when something was imported.
  bool ImportPartModel();
  bool ReadPartModelFile(const std::string& path);
  // Reads a part model into the target diagram; true when it imported
  // anything.  A damaged body leaves the target as it was and throws.
  bool LoadPartModel(Archive& ar);
  // The part-model (or, with `vxm`, VXM) file dialog; `fileName` in and out.
  bool PromptFileName(std::string& fileName, int titleId, bool open, bool vxm) const;
  // The proposed part-model file name: the title cut at the first blank,
  // "#", "%", ";", "/" or "\\", then at the first ".", plus ".txl".
  std::string DefaultPartModelName() const { return DefaultFileName(".txl"); }

  // ---- VXM file and model compiler ----
  // Writes the class diagrams as a VXM file; without a path it proposes
  // the title (cut as for part models) + ".vxm" in the file dialog.  False
  // when the dialog was cancelled or the file could not be written (which
  // has been reported; the old file, if any, is left as it was).
  bool SaveVxm(const std::string& path = {});
  // Commits the views and writes the file.
  bool WriteVxmFile(const std::string& path);
  // The name of the first diagram of the list; empty without diagrams.
  std::string GetFirstDiagramName() const;
  // Writes the VXM file into the folder, runs the model compiler on it and
  // shows its log; "Ausführen" starts the second run.  False when the
  // compiler was not found or the file could not be written (reported,
  // nothing run).
  bool RunModelCompiler(const std::string& directory);

 private:
  class GeneralDiagramsKnown;
  void WriteViewSettings() const;
  std::string DefaultFileName(const char* extension) const;
  void CommitAllViews();
  std::vector<CProjectView*> Views() const;
  std::vector<std::uint8_t> StoreToBytes();
  bool RemoveFromList(CDiagramBase* diagram);
  void SetStringField(std::string& field, const std::string& value);

  COLORREF m_colors[4] = {};
  LogBrush m_brushes[4];
  LogPen m_pens[4];
  CProjectWindows* m_windows = nullptr;
  CDiagramBase* m_serializing = nullptr;
  // The general design (0) and analysis (1) class diagrams while the file
  // is stored or read (m_generalKnown).
  CDiagramClasses* m_general[2] = {nullptr, nullptr};
  bool m_generalKnown = false;
  COptions m_options;
  std::string m_authors;
  std::string m_description;
  std::string m_version;
  std::vector<CDiagramBase*> m_diagrams;  // owned
  int m_doBackBuffering = 1;
  int m_do3DShow = 1;
  int m_printRuns = 0;
  std::string m_title;
  std::string m_path;
  bool m_modified = false;
};

// Orders names as the stored lists expect: by their Windows-1252 bytes.
int CompareDiagramNames(const std::string& a, const std::string& b);
