#include "model/Class.h"

#include "model/TwinLink.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "model/Attribut.h"
#include "model/DiagramClasses.h"
#include "model/Operation.h"
#include "model/Options.h"
#include "model/ProjectServices.h"

namespace {

// Smallest record sizes, used to refuse member counts that the remaining
// bytes cannot hold: strings take at least one byte, integers four.
constexpr std::size_t kMinAttributeBytes = 8 + 8 * 4;
constexpr std::size_t kMinOperationBytes = 4 + 6 * 4;

// Restores what the box changes in the device context.
class DcState {
 public:
  explicit DcState(DrawContext& dc)
      : m_dc(dc), m_pen(dc.GetPen()), m_brush(dc.GetBrush()), m_font(dc.GetFont()),
        m_textColor(dc.GetTextColor()), m_bkMode(dc.GetBkMode()) {}
  ~DcState() {
    m_dc.SelectPen(m_pen);
    m_dc.SelectBrush(m_brush);
    m_dc.SelectFont(m_font);
    m_dc.SetTextColor(m_textColor);
    m_dc.SetBkMode(m_bkMode);
  }
  DcState(const DcState&) = delete;
  DcState& operator=(const DcState&) = delete;

 private:
  DrawContext& m_dc;
  LogPen m_pen;
  LogBrush m_brush;
  LogFont m_font;
  COLORREF m_textColor;
  int m_bkMode;
};

int VisibilityAsSymbol(const CDrawServices& view) {
  CProjectServices* project = view.GetProject();
  return project ? project->GetOptions().GetVisibilityAsSymbol() : 0;
}

bool Do3D(const CDrawServices& view) {
  CProjectServices* project = view.GetProject();
  return project && project->GetDo3DShow() == 1 && project->Get3DPen(1) && project->Get3DPen(2) &&
         project->Get3DPen(3) && project->Get3DBrush(1);
}

const char* VisibilitySymbol(int visibility) {
  switch (visibility) {
    case kVisibilityPublic: return "+";
    case kVisibilityProtected: return "#";
    case kVisibilityPrivate: return "-";
    default: return nullptr;
  }
}

constexpr unsigned kCentred = dt::Center | dt::SingleLine | dt::NoPrefix | dt::NoClip;

}  // namespace

CClass::~CClass() {
  ReleaseTwinLink(this, &CClass::m_twin);
  RemoveAllAttributes();
  RemoveAllOperations();
}

void CClass::SetTwin(CClass* twin) { SetTwinLink(this, &CClass::m_twin, twin); }

void CClass::SetRect(int left, int top, int right, int bottom) { m_rect = Rect(left, top, right, bottom); }

// ---------------------------------------------------------------- members

int CClass::AddAttribute(CAttribut* attribute) {
  if (!attribute) return 0;
  m_attributes.push_back(attribute);
  return 1;
}

int CClass::AddOperation(COperation* operation) {
  if (!operation) return 0;
  m_operations.push_back(operation);
  return 1;
}

CAttribut* CClass::GetAttribute(int index) const {
  return index >= 0 && index < int(m_attributes.size()) ? m_attributes[std::size_t(index)] : nullptr;
}

COperation* CClass::GetOperation(int index) const {
  return index >= 0 && index < int(m_operations.size()) ? m_operations[std::size_t(index)] : nullptr;
}

int CClass::FindAttributeIndex(const CAttribut* attribute) const {
  auto it = std::find(m_attributes.begin(), m_attributes.end(), attribute);
  return attribute && it != m_attributes.end() ? int(it - m_attributes.begin()) : -1;
}

int CClass::FindOperationIndex(const COperation* operation) const {
  auto it = std::find(m_operations.begin(), m_operations.end(), operation);
  return operation && it != m_operations.end() ? int(it - m_operations.begin()) : -1;
}

CAttribut* CClass::FindAttribute(const std::string& name) const {
  for (CAttribut* a : m_attributes)
    if (!a->IsStereotypeLine() && a->GetName() == name) return a;
  return nullptr;
}

COperation* CClass::FindOperation(const std::string& name) const {
  for (COperation* o : m_operations)
    if (!o->IsStereotypeLine() && o->GetName() == name) return o;
  return nullptr;
}

void CClass::RemoveAllAttributes() {
  for (CAttribut* a : m_attributes) delete a;
  m_attributes.clear();
}

void CClass::RemoveAllOperations() {
  for (COperation* o : m_operations) delete o;
  m_operations.clear();
}

void CClass::CopyFrom(const CClass& source) {
  if (&source == this) return;
  m_name = source.m_name;
  m_abstract = source.m_abstract;
  m_description = source.m_description;
  for (const COperation* op : source.m_operations) {
    auto* copy = new COperation;
    copy->CopyFrom(*op);
    // Only the constructor follows the class name; an ordinary operation
    // whose return type was cleared keeps its own.
    if (!op->IsStereotypeLine() && op->GetName() == source.m_name) copy->SetName(m_name);
    AddOperation(copy);
  }
  for (const CAttribut* a : source.m_attributes) {
    auto* copy = new CAttribut;
    copy->CopyFrom(*a);
    AddAttribute(copy);
  }
}

void CClass::RenameConstructors(const std::string& from, const std::string& to) {
  if (from == to) return;
  const std::string destructor = "~" + from;
  for (COperation* op : m_operations) {
    if (op->IsStereotypeLine() || !op->GetType().empty()) continue;
    if (op->GetName() == from) op->SetName(to);
    else if (op->GetName() == destructor) op->SetName("~" + to);
  }
}

// ---------------------------------------------------------------- record

int CClass::TwinIndexForStore(const Archive& ar) const {
  if (!m_twin) return -1;
  CProjectServices* project = ProjectOf(ar);
  if (!project) return -1;
  const CDiagramBase* diagram = project->GetSerializingDiagram();
  if (!diagram) return -1;
  const CDiagramClasses* other = project->FindGeneralClassDiagram(diagram->IsAnalysis() ? 0 : 1);
  return other ? ar.PositionIn(other->GetClasses(), m_twin) : -1;
}

CClass* CClass::ResolveTwin(const Archive& ar, int index) const {
  CProjectServices* project = ProjectOf(ar);
  if (!project) return nullptr;
  const CDiagramBase* diagram = project->GetSerializingDiagram();
  if (!diagram) return nullptr;
  const CDiagramClasses* other = project->FindGeneralClassDiagram(diagram->IsAnalysis() ? 0 : 1);
  if (!other || other == diagram) return nullptr;
  CClass* twin = other->GetClass(index);
  return twin == this ? nullptr : twin;
}

void CClass::Serialize(Archive& ar) {
  ar.Io(m_name);
  ar.Io(m_stereotype);
  ar.Io(m_description);
  ar.Io(m_abstract);
  ar.Io(m_reserved);
  ar.Io(m_compartments);
  ar.Io(m_showStereotype);
  ar.Io(m_rect);
  if (ar.IsLoading()) m_rect = ClampStoredRect(m_rect);
  ar.Io(m_attributeDetail);
  ar.Io(m_operationDetail);
  if (ar.IsStoring()) {
    ar.WriteInt(TwinIndexForStore(ar));
    ar.WriteInt(int(m_attributes.size()));
    for (CAttribut* a : m_attributes) a->Serialize(ar, m_twin);
    ar.WriteInt(int(m_operations.size()));
    for (COperation* o : m_operations) o->Serialize(ar, m_twin);
    return;
  }
  // The twin is resolved before the members, so that their own twin
  // indices resolve against the twin's member lists.  When the other model
  // is not loaded yet, the twin's record makes the link later.
  const int twinIndex = ar.ReadInt();
  if (twinIndex >= 0)
    if (CClass* twin = ResolveTwin(ar, twinIndex)) SetTwin(twin);
  RemoveAllAttributes();
  RemoveAllOperations();
  const int attributeCount = ar.ReadCount(kMinAttributeBytes);
  for (int i = 0; i < attributeCount; ++i) {
    auto a = std::make_unique<CAttribut>();
    a->Serialize(ar, m_twin);
    AddAttribute(a.release());
  }
  const int operationCount = ar.ReadCount(kMinOperationBytes);
  for (int i = 0; i < operationCount; ++i) {
    auto o = std::make_unique<COperation>();
    o->Serialize(ar, m_twin);
    AddOperation(o.release());
  }
}

// ---------------------------------------------------------------- layout

bool CClass::ShowsAttributes(const CDrawServices& view) const {
  const int mode = view.GetClassCompartmentMode();
  return ((m_compartments == compartments::Attributes || m_compartments == compartments::Both) &&
          mode == kCompartmentsPerClass) ||
         mode == kCompartmentsAttributes || mode == kCompartmentsBoth;
}

bool CClass::ShowsOperations(const CDrawServices& view) const {
  const int mode = view.GetClassCompartmentMode();
  return ((m_compartments == compartments::Operations || m_compartments == compartments::Both) &&
          mode == kCompartmentsPerClass) ||
         mode == kCompartmentsOperations || mode == kCompartmentsBoth;
}

bool CClass::ShowsStereotypeLines(const CDrawServices& view) const {
  const int mode = view.GetClassCompartmentMode();
  return (m_showStereotype == 1 && mode == kCompartmentsPerClass) ||
         (view.GetShowStereotypes() && mode != kCompartmentsPerClass);
}

void CClass::Layout(DrawContext& dc, CDrawServices& view) {
  const int zoom = view.GetZoom();
  m_deviceRect = Rect(MulDiv(m_rect.left, zoom, 100), MulDiv(m_rect.top, zoom, 100),
                      MulDiv(m_rect.right, zoom, 100), MulDiv(m_rect.bottom, zoom, 100));
  if (m_needsLayout) {
    Measure(dc, view);
    m_needsLayout = false;
  }
  m_rect.right = m_rect.left + MulDiv(m_deviceRect.right - m_deviceRect.left, 1000, zoom * 10);
  m_rect.bottom = m_rect.top + MulDiv(m_deviceRect.bottom - m_deviceRect.top, 1000, zoom * 10);
}

void CClass::Measure(DrawContext& dc, CDrawServices& view) {
  DcState keep(dc);
  const int zoom = view.GetZoom();
  auto s = [zoom](int v) { return MulDiv(v, zoom, 100); };
  m_measuredWidth = 0;
  m_attributesSize = Size();
  m_operationsSize = Size();
  m_currentDetail = 0;

  dc.SelectFont(view.GetElementFont(kTextNormalClasses));
  const Size name = dc.GetTextExtent(m_name);
  m_nameWidth = name.cx;
  m_headerHeight = name.cy + 2 * s(25);
  m_measuredWidth = std::max(m_measuredWidth, s(200) + name.cx);

  if (m_showStereotype == 1 && !m_stereotype.empty()) {
    dc.SelectFont(view.GetElementFont(kTextStereotypes));
    const Size st = dc.GetTextExtent("<<" + m_stereotype + ">>");
    m_headerHeight += s(50) + st.cy;
    m_measuredWidth = std::max(m_measuredWidth, s(200) + st.cx);
  }
  if (ShowsAttributes(view)) {
    m_currentDetail = m_attributeDetail;
    m_attributesSize = MeasureCompartment(dc, view, m_attributes);
  }
  if (ShowsOperations(view)) {
    m_currentDetail = m_operationDetail;
    m_operationsSize = MeasureCompartment(dc, view, m_operations);
  }
  m_deviceRect.bottom = m_deviceRect.top - m_headerHeight - m_attributesSize.cy - m_operationsSize.cy;
  m_deviceRect.right = m_deviceRect.left + m_measuredWidth;
}

template <class Member>
Size CClass::MeasureCompartment(DrawContext& dc, CDrawServices& view, const std::vector<Member*>& members) {
  const int zoom = view.GetZoom();
  auto s = [zoom](int v) { return MulDiv(v, zoom, 100); };
  const bool analysis = ShowsAnalysisModel(view);
  const int margin = s(analysis ? 200 : 350);
  const bool stereotypeLines = ShowsStereotypeLines(view);
  const int symbols = VisibilityAsSymbol(view);
  Size size;
  bool counted = false;
  for (const Member* m : members) {
    if (m->IsStereotypeLine()) {
      if (!stereotypeLines) continue;
      dc.SelectFont(view.GetElementFont(kTextStereotypes));
      const Size e = dc.GetTextExtent("<<" + m->GetName() + ">>");
      size.cy += s(25) + e.cy + s(25);
      size.cx = std::max(size.cx, s(200) + e.cx);
      m_measuredWidth = std::max(m_measuredWidth, s(200) + e.cx);
      counted = true;
    } else if (m->IsShown() == 1) {
      dc.SelectFont(view.GetElementFont(kTextClassMembers));
      const Size e = dc.GetTextExtent(m->GetText(m_currentDetail, view, symbols));
      size.cy += s(25) + e.cy + s(25);
      size.cx = std::max(size.cx, margin + e.cx);
      m_measuredWidth = std::max(m_measuredWidth, margin + e.cx);
      counted = true;
    }
  }
  if (!counted) {
    dc.SelectFont(view.GetElementFont(kTextClassMembers));
    size.cy = s(25) + dc.GetTextExtent("X").cy + s(25);
  }
  return size;
}

// ---------------------------------------------------------------- drawing

void CClass::Draw(DrawContext& dc, CDrawServices& view) {
  Layout(dc, view);
  const Point origin = view.GetScrollOrigin();
  m_deviceRect.OffsetRect(-origin.x, -origin.y);
  if (!view.IsRectVisible(m_rect)) {
    m_deviceRect.OffsetRect(origin.x, origin.y);
    return;
  }
  {
    DcState keep(dc);
    const bool do3D = Do3D(view);
    DrawFrame(dc, view, do3D);
    DrawHeader(dc, view);
    if (view.GetZoom() >= 50 || view.IsPrinting() || dc.IsPrinting()) DrawMembers(dc, view, do3D);
  }
  m_deviceRect.OffsetRect(origin.x, origin.y);
}

void CClass::DrawFrame(DrawContext& dc, CDrawServices& view, bool do3D) {
  const Rect& d = m_deviceRect;
  if (do3D) {
    // The shift is in drawing units and does not follow the zoom.
    const CProjectServices* project = view.GetProject();
    dc.SelectBrush(*project->Get3DBrush(1));
    dc.SelectPen(*project->Get3DPen(2));
    view.DrawClippedRect(dc, d.left - 15, d.top + 15, d.right - 15, d.bottom + 15);
    dc.SelectPen(*project->Get3DPen(3));
    view.DrawClippedRect(dc, d.left + 15, d.top - 15, d.right + 15, d.bottom - 15);
    dc.SelectPen(*project->Get3DPen(1));
    view.DrawClippedRect(dc, d.left, d.top, d.right, d.bottom);
  } else {
    dc.SelectPen(view.GetElementPen(kLineClasses));
    view.DrawClippedRect(dc, d.left, d.top, d.right, d.bottom);
  }
}

void CClass::DrawHeader(DrawContext& dc, CDrawServices& view) {
  const int zoom = view.GetZoom();
  auto s = [zoom](int v) { return MulDiv(v, zoom, 100); };
  dc.SetBkMode(bkmode::Transparent);
  Rect text = m_deviceRect;
  if (text.bottom < -32000) text.bottom = -32000;
  if (m_showStereotype == 1 && !m_stereotype.empty()) {
    dc.SelectFont(view.GetElementFont(kTextStereotypes));
    dc.SetTextColor(view.GetFontColor(kTextStereotypes));
    const std::string st = "<<" + m_stereotype + ">>";
    text.top -= s(25);
    if (view.IsPointInRange(text.TopLeft())) {
      Rect r = text;
      dc.DrawText(st, r, kCentred);
    }
    text.top -= dc.GetTextExtent(st).cy + s(25);
  }
  dc.SelectFont(view.GetElementFont(m_abstract ? kTextAbstractClasses : kTextNormalClasses));
  dc.SetTextColor(view.GetFontColor(kTextNormalClasses));
  if (view.IsPointInRange(text.TopLeft())) {
    Rect r = text;
    dc.DrawText(m_name, r, kCentred);
  }
}

void CClass::DrawMembers(DrawContext& dc, CDrawServices& view, bool do3D) {
  const Rect& d = m_deviceRect;
  LogPen pen = do3D ? *view.GetProject()->Get3DPen(2) : view.GetElementPen(kLineClasses);
  const int extend = do3D ? std::abs(pen.width.x) : 0;
  dc.SelectPen(pen);
  const bool attributes = ShowsAttributes(view);
  const bool operations = ShowsOperations(view);
  const int attributesTop = d.top - m_headerHeight;
  const int operationsTop = attributesTop - m_attributesSize.cy;
  if (attributes && view.IsPointInRange({d.left, attributesTop}))
    view.DrawClippedLine(dc, d.left, attributesTop, d.right + extend, attributesTop);
  if (operations && view.IsPointInRange({d.left, operationsTop}))
    view.DrawClippedLine(dc, d.left, operationsTop, d.right + extend, operationsTop);
  if (attributes) {
    m_currentDetail = m_attributeDetail;
    DrawCompartment(dc, view, m_attributes, attributesTop);
  }
  if (operations) {
    m_currentDetail = m_operationDetail;
    DrawCompartment(dc, view, m_operations, operationsTop);
  }
}

template <class Member>
void CClass::DrawCompartment(DrawContext& dc, CDrawServices& view, const std::vector<Member*>& members, int y) {
  const int zoom = view.GetZoom();
  auto s = [zoom](int v) { return MulDiv(v, zoom, 100); };
  const Rect& d = m_deviceRect;
  const bool analysis = ShowsAnalysisModel(view);
  const int x = d.left + s(100);
  const int indent = s(analysis ? 0 : 150);
  const bool stereotypeLines = ShowsStereotypeLines(view);
  const int symbols = VisibilityAsSymbol(view);
  for (const Member* m : members) {
    if (m->IsStereotypeLine()) {
      if (!stereotypeLines) continue;
      y -= s(25);
      dc.SelectFont(view.GetElementFont(kTextStereotypes));
      dc.SetTextColor(view.GetFontColor(kTextStereotypes));
      const int h = dc.GetTextExtent(m->GetName()).cy;
      if (view.IsPointInRange({d.left, y})) {
        Rect r(d.left, y, d.right, y - h);
        dc.DrawText(m->GetText(m_currentDetail, view, symbols), r, kCentred);
      }
      y -= h + s(25);
      continue;
    }
    if (m->IsShown() != 1) continue;
    LogFont font = view.GetElementFont(kTextClassMembers);
    if (m->IsAbstract()) font.italic = 1;
    dc.SelectFont(font);
    dc.SetTextColor(view.GetFontColor(kTextClassMembers));
    y -= s(25);
    const std::string text = m->GetText(m_currentDetail, view, symbols);
    const Size e = dc.GetTextExtent(text);
    if (view.IsPointInRange({x + indent, y})) dc.TextOut(x + indent, y, text);
    if (m->IsClassScope() && view.IsPointInRange({x, y - e.cy}))
      view.DrawClippedLine(dc, x, y - e.cy, x + indent + e.cx, y - e.cy);
    if (!analysis) {
      if (symbols) {
        const int icon = m->GetVisibility() == kVisibilityPublic    ? visibilityicon::Public
                         : m->GetVisibility() == kVisibilityPrivate ? visibilityicon::Private
                                                                    : 0;
        const Point at(x - s(80), y);
        if (icon && view.IsPointInRange(at)) {
          const Size size = view.GetVisibilityIconSize(icon);
          view.DrawVisibilityIcon(dc, icon, Rect(at.x, at.y, at.x + size.cx, at.y + size.cy));
        }
      } else if (const char* symbol = VisibilitySymbol(m->GetVisibility())) {
        if (view.IsPointInRange({x, y})) dc.TextOut(x, y, symbol);
      }
    }
    y -= e.cy + s(25);
  }
}
