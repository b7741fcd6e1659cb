#pragma once
// The request with which the project document opens its options sheet
// "Einstellungen", and what the sheet changes in the project.  No Qt here.
#include "model/Options.h"
#include "platform/core/Geometry.h"
#include "platform/core/Ui.h"

// The project as the options sheet edits it: its presentation options, the
// two view flags and the four 3D colours (0 face, 1 background, 2 border,
// 3 shadow).  The project document implements it.
class CProjectSettings {
 public:
  virtual ~CProjectSettings() = default;
  virtual COptions& GetOptions() = 0;
  // Takes over a copy; marks the project modified when they differ.
  virtual void SetOptions(const COptions& options) = 0;
  virtual int GetDoBackBuffering() const = 0;
  virtual void SetDoBackBuffering(int on) = 0;
  virtual int GetDo3DShow() const = 0;
  virtual void SetDo3DShow(int on) = 0;
  virtual COLORREF Get3DColor(int index) const = 0;
  // Marks the project modified when the colour changes.
  virtual void Set3DColor(int index, COLORREF color) = 0;
  virtual void UpdateAllViews() = 0;
};

// The sheet edits a working copy of the project's options; its pages write
// into the project when it is applied (OK or "Übernehmen").  After OK
// `options` holds the working copy.
struct OptionsSheetRequest : DialogRequest {
  static constexpr int kTemplateId = 116;  // the template of its first page
  explicit OptionsSheetRequest(CProjectSettings* project) : DialogRequest(kTemplateId), project(project) {}
  CProjectSettings* project;
  COptions options;
};

// Registers the sheet's runner in the global registry.
void RegisterOptionsSheet();
