#include "support/Fakes.h"

#include <cstdio>

ScriptedMessages::ScriptedMessages() { SetMessageService(this); }
// Unregisters by passing null rather than whatever was installed before, so of two overlapping
// fakes of this kind the outer one does not come back when the inner is destroyed.
ScriptedMessages::~ScriptedMessages() { SetMessageService(nullptr); }

MsgAnswer ScriptedMessages::Show(const std::string& text, MsgButtons buttons, MsgIcon icon) {
  asked.push_back({text, buttons, icon});
  if (m_script.empty()) return m_fallback;
  MsgAnswer a = m_script.front();
  m_script.pop_front();
  return a;
}

MsgAnswer ScriptedMessages::ShowTitled(const std::string& title, const std::string& text, MsgButtons buttons,
                                        MsgIcon icon) {
  // Show appends exactly one record, so the title can be filled in on the last one, and titled and
  // plain messages share one script.
  const MsgAnswer a = Show(text, buttons, icon);
  asked.back().title = title;
  return a;
}

std::vector<std::string> ScriptedMessages::Texts() const {
  std::vector<std::string> out;
  for (const auto& a : asked) out.push_back(a.text);
  return out;
}

ScriptedDialogs::ScriptedDialogs() { SetDialogService(this); }
ScriptedDialogs::~ScriptedDialogs() { SetDialogService(nullptr); }

int ScriptedDialogs::RunModal(DialogRequest& request) {
  templates.push_back(request.TemplateId());
  if (m_script.empty()) return fallback;
  // The step leaves the queue before it runs, so a step that opens another dialog gets the next
  // step and not itself.
  Step step = std::move(m_script.front());
  m_script.pop_front();
  return step(request);
}

ScriptedFileDialogs::ScriptedFileDialogs() { SetFileDialogService(this); }
ScriptedFileDialogs::~ScriptedFileDialogs() { SetFileDialogService(nullptr); }

// An empty script and a scripted nullopt look the same to the caller: no path was chosen.
std::optional<std::string> ScriptedFileDialogs::Next() {
  if (m_script.empty()) return std::nullopt;
  auto a = m_script.front();
  m_script.pop_front();
  return a;
}

std::optional<std::string> ScriptedFileDialogs::GetOpenFileName(const std::string& title, const std::string& filter,
                                                                const std::string& ext, const std::string&) {
  asked.push_back({"open", title, filter, ext});
  return Next();
}

std::optional<std::string> ScriptedFileDialogs::GetSaveFileName(const std::string& title, const std::string& filter,
                                                                const std::string& ext, const std::string&) {
  asked.push_back({"save", title, filter, ext});
  return Next();
}

std::optional<std::string> ScriptedFileDialogs::GetDirectory(const std::string& title, const std::string&) {
  asked.push_back({"dir", title, "", ""});
  return Next();
}

ScriptedColors::ScriptedColors() { SetColorDialogService(this); }
ScriptedColors::~ScriptedColors() { SetColorDialogService(nullptr); }

std::optional<COLORREF> ScriptedColors::ChooseColor(COLORREF initial) {
  started.push_back(initial);
  if (m_script.empty()) return std::nullopt;
  const auto answer = m_script.front();
  m_script.pop_front();
  return answer;
}

ScriptedTools::ScriptedTools() { SetToolService(this); }
ScriptedTools::~ScriptedTools() { SetToolService(nullptr); }

ToolResult ScriptedTools::Next(bool waited, const ToolCommand& command) {
  runs.push_back({waited, command});
  // Runs before the script is looked at, so the hook can still queue the answer to this very
  // command.
  if (onRun) onRun(command);
  if (m_script.empty()) return fallback;
  const ToolResult r = m_script.front();
  m_script.pop_front();
  return r;
}

ToolResult ScriptedTools::RunAndWait(const ToolCommand& command) { return Next(true, command); }
// Uses up a whole scripted result though only its started flag is returned.
bool ScriptedTools::Start(const ToolCommand& command) { return Next(false, command).started; }

FixedClock::FixedClock(LocalTime t) {
  SetClock([t] { return t; });
}
FixedClock::~FixedClock() { SetClock({}); }

TestProject::TestProject() {
  // The defaults of the "Views" profile section.
  colors[0] = RGB(210, 210, 255);
  colors[1] = RGB(210, 210, 255);
  colors[2] = RGB(240, 255, 220);
  colors[3] = RGB(150, 150, 150);
  for (int i = 0; i < 4; ++i) {
    // The colours are copied, so changing colors[i] later leaves the pen and brush as they were.
    pens[i] = LogPen{penstyle::Solid, {1, 0}, colors[i]};
    brushes[i] = LogBrush{brushstyle::Solid, colors[i], 0};
  }
}

COLORREF TestProject::Get3DColor(int index) const { return index >= 0 && index < 4 ? colors[index] : 0; }
const LogPen* TestProject::Get3DPen(int index) const { return index >= 0 && index < 4 ? &pens[index] : nullptr; }
const LogBrush* TestProject::Get3DBrush(int index) const {
  return index >= 0 && index < 4 ? &brushes[index] : nullptr;
}

LogFont TestDrawServices::GetElementFont(int category, bool) {
  LogFont f;
  (project ? project->GetOptions() : defaults).GetLogFont(category, &f, zoom);
  return f;
}

COLORREF TestDrawServices::GetFontColor(int category) {
  const FontEntry* e = (project ? project->GetOptions() : defaults).GetFontEntry(category);
  return e ? e->color : 0;
}

LogPen TestDrawServices::GetElementPen(int category, bool) {
  LogPen p;
  (project ? project->GetOptions() : defaults).GetLogPen(category, &p, zoom);
  return p;
}

void TestDrawServices::DrawClippedLine(DrawContext& dc, int x1, int y1, int x2, int y2) {
  dc.MoveTo(x1, y1);
  dc.LineTo(x2, y2);
}

// The record is made even when NoShaft suppresses the line; the pen is noted only as given or not
// and does not affect the drawing.
void TestDrawServices::DrawArrowLine(DrawContext& dc, int x1, int y1, int x2, int y2, int headLength, int flags,
                                     const LogPen* pen, int angleDivisor) {
  arrows.push_back({x1, y1, x2, y2, headLength, flags, angleDivisor, pen != nullptr});
  if (!(flags & arrow::NoShaft)) DrawClippedLine(dc, x1, y1, x2, y2);
}

void TestDrawServices::DrawClippedRect(DrawContext& dc, int l, int t, int r, int b) { dc.Rectangle(l, t, r, b); }

void TestDrawServices::DrawClippedRoundRect(DrawContext& dc, int l, int t, int r, int b, int cw, int ch) {
  dc.RoundRect(l, t, r, b, cw, ch);
}

Size TestDrawServices::GetMultiLineTextExtent(DrawContext& dc, const std::string& text) {
  return dc.GetMultiLineTextExtent(text);
}

std::string Hex(const std::vector<unsigned char>& bytes) {
  std::string out;
  char buf[4];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::snprintf(buf, sizeof buf, "%02X", bytes[i]);
    if (i) out += ' ';
    out += buf;
  }
  return out;
}

std::vector<unsigned char> FromHex(const std::string& hex) {
  std::vector<unsigned char> out;
  // For "0A FF" the pair at 0 gives 10, the blank at 2 is skipped and the pair at 3 gives 255. A
  // lone last digit is read as a value of its own, and a pair that does not start as a hex number
  // makes stoi throw.
  for (std::size_t i = 0; i < hex.size();) {
    if (hex[i] == ' ') {
      ++i;
      continue;
    }
    out.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    i += 2;
  }
  return out;
}
