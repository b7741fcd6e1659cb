// Printing of the class view: the diagram through the base view, and the
// class-information printout, one page at a time.
#include <algorithm>
#include <cstdio>

#include "model/Attribut.h"
#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "model/Operation.h"
#include "model/Parameter.h"
#include "views/ViewClasses.h"

namespace {

constexpr int kLine = 280;         // from one line of a member to the next
constexpr int kMemberStep = 560;   // from one member to the next
constexpr int kFullAbove = 1500;   // a page is full once a member ends this close to the bottom
constexpr int kLowestLine = 660;   // no line starts closer to the bottom than this
constexpr int kFirstLineEnd = 1750;  // first lines end this far before the right edge

enum Face { kNormal, kBold, kItalic };

// "Times New Roman" with a character height of 240 twips, roman family.
LogFont ClassInfoFont(Face face) {
  LogFont f;
  f.height = -240;
  f.weight = face == kBold ? 700 : 400;
  f.italic = face == kItalic ? 1 : 0;
  f.pitchAndFamily = 0x10;
  f.faceName = "Times New Roman";
  return f;
}

// Byte length of the shortest beginning of the text that is at least
// `width` wide (whole characters); the whole length when none is.
std::size_t FitLength(const std::string& text, DrawContext& dc, int width) {
  std::vector<std::size_t> ends;  // byte position after each character
  for (std::size_t i = 0; i < text.size(); ++i)
    if (i + 1 == text.size() || (static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80) ends.push_back(i + 1);
  // Widths grow with the length: the first end that reaches the width.
  std::size_t lo = 0, hi = ends.size();
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    if (dc.GetTextExtent(text.substr(0, ends[mid])).cx >= width) hi = mid;
    else lo = mid + 1;
  }
  return lo < ends.size() ? ends[lo] : text.size();
}

// A text in lines no wider than `width` each, but for the character that
// crosses it.
std::vector<std::string> WrapText(const std::string& text, DrawContext& dc, int width) {
  std::vector<std::string> lines;
  std::string rest = text;
  while (!rest.empty() && dc.GetTextExtent(rest).cx > width) {
    const std::size_t n = FitLength(rest, dc, width);
    if (n == 0 || n >= rest.size()) break;
    lines.push_back(rest.substr(0, n));
    rest.erase(0, n);
  }
  lines.push_back(rest);
  return lines;
}

// The lines of a text as the user broke it (CR LF, LF or CR).
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += text[i];
    }
  }
  return lines;
}

// Texts placed on one page; y grows upward from the page's top edge.
class PageWriter {
 public:
  explicit PageWriter(DrawContext& dc) : m_dc(dc) {
    m_oldFont = dc.GetFont();
    m_oldPen = dc.SelectPen(LogPen{});
    m_oldColor = dc.SetTextColor(RGB(0, 0, 0));
    m_oldBk = dc.SetBkMode(bkmode::Transparent);
  }
  ~PageWriter() {
    m_dc.SetBkMode(m_oldBk);
    m_dc.SetTextColor(m_oldColor);
    m_dc.SelectPen(m_oldPen);
    m_dc.SelectFont(m_oldFont);
  }
  DrawContext& Select(Face face) {
    m_dc.SelectFont(ClassInfoFont(face));
    return m_dc;
  }
  int Width(Face face, const std::string& text) { return Select(face).GetTextExtent(text).cx; }
  void Text(int x, int y, Face face, const std::string& text) { Select(face).TextOut(x, y, text); }
  void Line(int x1, int y1, int x2, int y2) {
    m_dc.MoveTo(x1, y1);
    m_dc.LineTo(x2, y2);
  }
  std::vector<std::string> Wrap(Face face, const std::string& text, int width) {
    return WrapText(text, Select(face), width);
  }

 private:
  DrawContext& m_dc;
  LogFont m_oldFont;
  LogPen m_oldPen;
  COLORREF m_oldColor;
  int m_oldBk;
};

// The texts of one member, relative to the line position before it, and
// the line position after it.
struct MemberText {
  struct Piece {
    int x, y;
    Face face;
    std::string text;
  };
  std::vector<Piece> pieces;
  int y = 0;
  int Lowest() const {
    int low = 0;
    for (const Piece& p : pieces) low = std::min(low, p.y);
    return low;
  }
  // Lines at x from y downward; the first line at firstX.
  void AddLines(const std::vector<std::string>& lines, int firstX, int x, int top, Face face) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      pieces.push_back({i == 0 ? firstX : x, top - int(i) * kLine, face, lines[i]});
  }
};

// Lines that go on past the first and the one that fits between two
// members push the next member down.
int ExtraLines(const std::vector<std::string>& lines) { return std::max(0, int(lines.size()) - 2); }

MemberText AttributeText(PageWriter& out, const CAttribut& a, int index, int width) {
  MemberText m;
  m.y = -kMemberStep;
  if (index == 0) m.pieces.push_back({400, m.y, kBold, "A"});
  std::string first = a.GetName() + " : " + a.GetType();
  if (!a.GetInitialValue().empty()) first += " = " + a.GetInitialValue();
  const auto firstLines = out.Wrap(kNormal, first, width - kFirstLineEnd);
  m.AddLines(firstLines, 1000, 1000, m.y, kNormal);
  m.y -= int(firstLines.size() - 1) * kLine;

  m.y -= kLine;
  m.pieces.push_back({1250, m.y, kNormal, "{"});
  const int brace = out.Width(kNormal, "{");
  std::string flags;
  auto flag = [&](bool on, const char* text) {
    if (!on) return;
    if (!flags.empty()) flags += ", ";
    flags += text;
  };
  flag(a.IsReadOnly() != 0, "readonly");
  flag(a.IsMandatory() != 0, "must");
  flag(a.IsKey() != 0, "key");
  const int flagsWidth = flags.empty() ? 0 : out.Width(kItalic, flags);
  if (!flags.empty()) m.pieces.push_back({1250 + brace, m.y, kItalic, flags});
  std::string details;
  bool before = !flags.empty();
  auto part = [&](const std::string& label, const std::string& value) {
    if (value.empty()) return;
    if (before) details += ", ";
    details += label + value;
    before = true;
  };
  part("Einheit : ", a.GetUnit());
  part("Restriktion : ", a.GetRestriction());
  part("Beschreibung : ", CViewClasses::FlattenLineBreaks(a.GetDescription()));
  details += "}";
  const auto lines = out.Wrap(kNormal, details, width - flagsWidth - 2000);
  m.AddLines(lines, 1250 + brace + flagsWidth, 1250 + brace, m.y, kNormal);
  m.y -= ExtraLines(lines) * kLine;
  return m;
}

MemberText OperationText(PageWriter& out, const COperation& o, int index, int width) {
  MemberText m;
  m.y = -kMemberStep;
  if (index == 0) m.pieces.push_back({400, m.y, kBold, "O"});
  std::string first = o.GetName() + "(";
  for (std::size_t i = 0; i < o.GetParameters().size(); ++i) {
    const CParameter* p = o.GetParameters()[i];
    if (i > 0) first += ",";
    if (p) first += p->GetName() + " : " + p->GetType();
  }
  first += ")";
  if (!o.GetType().empty()) first += " : " + o.GetType();
  const auto firstLines = out.Wrap(kNormal, first, width - kFirstLineEnd);
  m.AddLines(firstLines, 1000, 1000, m.y, kNormal);
  m.y -= int(firstLines.size() - 1) * kLine;

  m.y -= kLine;
  if (!o.GetDescription().empty()) {
    const auto lines = out.Wrap(kNormal, CViewClasses::FlattenLineBreaks(o.GetDescription()), width - 2000);
    m.AddLines(lines, 1250, 1250, m.y, kNormal);
    m.y -= ExtraLines(lines) * kLine;
  }
  return m;
}

template <class Member>
bool HasPrintableFrom(const std::vector<Member*>& members, int from) {
  for (std::size_t i = std::size_t(std::max(0, from)); i < members.size(); ++i)
    if (members[i] && !members[i]->IsStereotypeLine()) return true;
  return false;
}

}  // namespace

std::string CViewClasses::FitText(const std::string& text, int part, DrawContext& dc, int width) {
  const std::size_t n = FitLength(text, dc, width);
  if (part == 1) return text.substr(0, n);
  if (part == 2) return text.substr(n);
  return {};
}

std::string CViewClasses::FlattenLineBreaks(const std::string& text) {
  std::string out = text;
  std::replace(out.begin(), out.end(), '\r', ' ');
  std::replace(out.begin(), out.end(), '\n', ' ');
  return out;
}

void CViewClasses::OnBeginPrinting(DrawContext& dc, CPrintInfo& info) {
  if (!IsClassInfoMode() && m_diagram) m_diagram->InvalidateAll();
  CViewBase::OnBeginPrinting(dc, info);
}

void CViewClasses::OnEndPrinting(DrawContext& dc, CPrintInfo& info) {
  if (!IsClassInfoMode() && m_diagram) m_diagram->InvalidateAll();
  CViewBase::OnEndPrinting(dc, info);
}

void CViewClasses::OnPrepareDC(DrawContext& dc, CPrintInfo* info) {
  CViewBase::OnPrepareDC(dc, info);
  if (IsClassInfoMode() && info && dc.IsPrinting() && m_printFinished) info->continuePrinting = false;
}

void CViewClasses::OnPrint(DrawContext& dc, CPrintInfo& info) {
  if (IsClassInfoMode()) PrintClassInfoPage(dc, info);
  CViewBase::OnPrint(dc, info);
}

void CViewClasses::OnPrintClassInfo() {
  m_printCount = 0;
  SetClassInfoMode(true);
  m_printFinished = false;
  m_classCursor = m_attributeCursor = m_operationCursor = -1;
  m_continueWithOperations = false;
  PrintClassInfoRequest request(m_diagram, m_printSelection);
  if (m_diagram && RunModalDialog(request) == kIdOk) {
    m_printSelection = request.selection;
    m_printCount = std::min(request.count, int(m_printSelection.size()));
    if (m_printCount > 0) OnFilePrint(PrintCommand::Print);
  }
  m_printSelection.clear();
  m_printCount = 0;
  SetClassInfoMode(false);
}

void CViewClasses::PrintClassInfoPage(DrawContext& dc, CPrintInfo& info) {
  const int L = info.drawRect.left, R = info.drawRect.right, B = info.drawRect.bottom;
  const int width = R - L;
  PageWriter out(dc);

  // Header: diagram, project, a line and the date.
  const std::string from = "Klasseninformationen aus : ";
  out.Text(250, 0, kNormal, from);
  const int x = out.Width(kBold, from) + 100;
  out.Text(x, 0, kBold, m_diagram ? m_diagram->GetName() : std::string());
  out.Text(250, -280, kNormal, "Projekt : ");
  CViewDocumentHooks* hooks = DocumentHooks();
  out.Text(x, -280, kBold, hooks ? hooks->GetProjectTitle() : std::string());
  out.Line(L, -580, R, -580);
  const LocalTime t = Now();
  char date[32];
  std::snprintf(date, sizeof date, "%02d / %02d / %04d", t.day, t.month, t.year);
  out.Text(width - out.Width(kNormal, date), 0, kNormal, date);

  // The class: the one under way, else the next one of the selection.
  const bool sameClass = m_attributeCursor >= 0 || m_operationCursor >= 0 || m_continueWithOperations;
  if (m_classCursor < 0) m_classCursor = 0;
  else if (!sameClass) ++m_classCursor;
  CClass* klass = nullptr;
  if (m_diagram && m_classCursor < m_printCount) klass = m_diagram->GetClass(m_printSelection[m_classCursor]);

  if (klass) {
    int y = -750;
    if (!sameClass) {
      out.Text(400, -750, kBold, klass->GetName());
      y = -1030;
      if (!klass->GetDescription().empty()) {
        std::vector<std::string> lines;
        for (const std::string& line : SplitLines(klass->GetDescription()))
          for (std::string& part : out.Wrap(kNormal, line, width - kFirstLineEnd)) lines.push_back(std::move(part));
        for (std::size_t i = 0; i < lines.size(); ++i) out.Text(1000, y - int(i) * kLine, kNormal, lines[i]);
        y -= int(lines.size() - 1) * kLine;
      }
    }
    bool full = false;
    int printed = 0;  // members on this page
    // Prints the member unless it no longer fits below the ones before it.
    auto print = [&](const MemberText& m) {
      if (printed > 0 && y + m.Lowest() < B + kLowestLine) return false;
      for (const auto& p : m.pieces) out.Text(p.x, y + p.y, p.face, p.text);
      y += m.y;
      ++printed;
      if (y < B + kFullAbove) full = true;
      return true;
    };

    const auto& attributes = klass->GetAttributes();
    const auto& operations = klass->GetOperations();
    bool attributesJustEnded = false;
    if (m_continueWithOperations) {
      m_continueWithOperations = false;
    } else {
      const int start = m_attributeCursor >= 0 ? m_attributeCursor + 1
                        : m_operationCursor < 0 ? 0
                                                : int(attributes.size());
      int i = start;
      for (; i < int(attributes.size()) && !full; ++i) {
        const CAttribut* a = attributes[std::size_t(i)];
        if (a && !a->IsStereotypeLine() && !print(AttributeText(out, *a, i, width))) {
          full = true;
          break;
        }
        m_attributeCursor = i;
      }
      if (i >= int(attributes.size())) {
        attributesJustEnded = start < int(attributes.size());
        m_attributeCursor = -1;
      }
    }
    if (full && attributesJustEnded) {
      m_continueWithOperations = true;
    } else if (!full && m_attributeCursor < 0) {
      const int start = m_operationCursor >= 0 ? m_operationCursor + 1 : 0;
      int i = start;
      for (; i < int(operations.size()) && !full; ++i) {
        const COperation* o = operations[std::size_t(i)];
        if (o && !o->IsStereotypeLine() && !print(OperationText(out, *o, i, width))) {
          // Not even the first operation fitted: the class goes on with them.
          if (m_operationCursor < 0) m_continueWithOperations = true;
          full = true;
          break;
        }
        m_operationCursor = i;
      }
      if (i >= int(operations.size())) m_operationCursor = -1;
    }
    // What remains holds nothing to print: the class is complete, so no
    // page shows only its header and footer.
    if (m_attributeCursor >= 0 && !HasPrintableFrom(attributes, m_attributeCursor + 1)) {
      m_attributeCursor = -1;
      m_continueWithOperations = true;
    }
    if (m_continueWithOperations && !HasPrintableFrom(operations, m_operationCursor + 1)) {
      m_continueWithOperations = false;
      m_operationCursor = -1;
    }
    if (m_operationCursor >= 0 && !HasPrintableFrom(operations, m_operationCursor + 1)) m_operationCursor = -1;
  } else {
    m_attributeCursor = m_operationCursor = -1;
    m_continueWithOperations = false;
  }

  // Footer.
  out.Line(L, B + 300, R, B + 300);
  out.Text(250, B + 250, kNormal, "Kavor");
  char page[32];
  std::snprintf(page, sizeof page, "Seite %d", info.currentPage);
  out.Text(R - out.Width(kNormal, page) - 250, B + 250, kNormal, page);

  const bool classUnderWay = m_attributeCursor >= 0 || m_operationCursor >= 0 || m_continueWithOperations;
  if (m_classCursor >= m_printCount - 1 && !classUnderWay) m_printFinished = true;
}
