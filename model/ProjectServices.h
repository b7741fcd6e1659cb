#pragma once
// What the model reaches of the open project: presentation options, the 3D
// colours with their pens and brushes, the view flags, and the diagram being
// stored or loaded.  The project document implements it; the archive carries
// it to every record reader as its context.
#include "platform/core/Archive.h"
#include "platform/core/DrawContext.h"

class COptions;
class CDiagramBase;
class CDiagramClasses;

class CProjectServices : public ArchiveContext {
 public:
  virtual COptions& GetOptions() = 0;
  virtual COLORREF Get3DColor(int index) const = 0;
  // Null outside 0..3 (face, background, border, shadow).
  virtual const LogPen* Get3DPen(int index) const = 0;
  virtual const LogBrush* Get3DBrush(int index) const = 0;
  virtual int GetDo3DShow() const = 0;
  virtual int GetDoBackBuffering() const = 0;
  // The diagram whose records are being stored or loaded (for twin links).
  virtual CDiagramBase* GetSerializingDiagram() const = 0;
  // The general class diagram of the model `analysis` (1 analysis, 0 design).
  virtual CDiagramClasses* FindGeneralClassDiagram(int analysis) const = 0;
  virtual void SetModifiedFlag(bool modified = true) = 0;
  virtual void UpdateAllViews() = 0;
};

// The project that is open in the program, or null.
CProjectServices* GetCurrentProject();
void SetCurrentProject(CProjectServices* project);

// The project that an archive belongs to, or null.
inline CProjectServices* ProjectOf(const Archive& ar) { return dynamic_cast<CProjectServices*>(ar.GetContext()); }
