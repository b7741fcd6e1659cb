#pragma once
// How diagrams look: a font entry per text category, a line entry per line
// category, and whether member visibility shows as a symbol.  Entries carry
// no zoom; GetLogFont and GetLogPen scale them.
#include <cstdint>
#include <string>

#include "platform/core/Archive.h"
#include "platform/core/DrawContext.h"

enum TextCategory : int {
  kTextAbstractClasses = 0,
  kTextNormalClasses,
  kTextClassMembers,
  kTextStereotypes,
  kTextStateContents,
  kTextStates,
  kTextConnections,
  kTextRole,
  kTextMessage,
  kTextInfo,
  kTextDiagramInfoHead,
  kTextDiagramInfoTitles,
  kTextDiagramInfoContent,
  kTextUseCase,
  kTextObjectHead,
  kTextObjectBody,
  kTextCategoryCount
};

enum LineCategory : int {
  kLineStates = 0,
  kLineSubStates,
  kLineMiniStates,
  kLineClasses,
  kLineConnections,
  kLineSelectedObject,
  kLineSelectedConnection,
  kLineRole,
  kLineLifeLine,
  kLineMessage,
  kLineReply,
  kLineCross,
  kLineInfoBox,
  kLineInvisibleObjects,
  kLineDiagramInfo,
  kLineSubConnections,
  kLineTextBubbles,
  kLineFigure,
  kLineUseCaseFrame,
  kLineUseCaseConnection,
  kLineObjects,
  kLineCategoryCount
};

// The stored form of a font entry (52 bytes).  The face is Windows-1252.
struct FontEntry {
  char face[32] = {};
  std::int32_t size = 0;
  std::int32_t bold = 0;
  std::int32_t italic = 0;
  std::int32_t underline = 0;
  std::uint32_t color = 0;

  std::string GetFaceName() const;            // UTF-8
  void SetFaceName(const std::string& utf8);  // cut to 31 bytes, rest zeroed
};
static_assert(sizeof(FontEntry) == 52);

// The stored form of a line entry (16 bytes).
struct LineEntry {
  std::int32_t style = 0;
  std::int32_t width = 0;  // units of 10 logical units
  std::int32_t reserved = 0;
  std::uint32_t color = 0;
};
static_assert(sizeof(LineEntry) == 16);

class COptions {
 public:
  static constexpr int kFontCount = 16;
  static constexpr int kLineCount = 21;

  COptions() { SetDefaults(); }
  virtual ~COptions() = default;

  void SetDefaults();
  void SetDefaultFont(int index);
  void SetDefaultLine(int index);
  void SetFont(int index, const std::string& face, int size, int bold, int italic, int underline, COLORREF color);
  void SetLine(int index, int width, int style, COLORREF color);
  FontEntry* GetFontEntry(int index);
  const FontEntry* GetFontEntry(int index) const;
  LineEntry* GetLineEntry(int index);
  const LineEntry* GetLineEntry(int index) const;
  void SetFontEntry(int index, const FontEntry* entry);
  void SetLineEntry(int index, const LineEntry* entry);
  int GetFontCount() const { return kFontCount; }
  int GetLineCount() const { return kLineCount; }
  int GetVisibilityAsSymbol() const { return m_visibilityAsSymbol; }
  void SetVisibilityAsSymbol(int v) { m_visibilityAsSymbol = v; }
  void GetLogFont(int index, LogFont* out, int zoom) const;
  void GetLogPen(int index, LogPen* out, int zoom) const;
  void CopyFrom(const COptions& source);
  // Equal when they store the same record (bytes after a face's end do not count).
  bool operator==(const COptions& other) const;
  virtual void Serialize(Archive& ar);

 private:
  int m_visibilityAsSymbol = 0;
  FontEntry m_fonts[kFontCount];
  LineEntry m_lines[kLineCount];
};
