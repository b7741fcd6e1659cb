/*
 * Turns header text into classes of the diagram, working on raw Windows-1252 bytes and converting
 * only the pieces that are stored. ImportText splits the text into lines and looks for class
 * heads; each head goes to ImportClass, which consumes the body, passes members to ImportAttribute
 * or ImportOperation and returns the index at which ImportText goes on. The running count lives in
 * the CHeaderImport object, so headers imported through a new one start again at the first grid
 * place.
 */
#include "codegen/import/HeaderImport.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "model/Attribut.h"
#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "model/Operation.h"
#include "platform/core/Codec1252.h"
#include "platform/core/FileIo.h"

namespace headerimport {

namespace {

constexpr int kCell = 7500;
constexpr int kColumns = 30000 / kCell;  // the diagram area is 30000 units wide

// The letter test of Windows-1252: ASCII letters and the letters above 0x7F.
bool IsLetter(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  switch (c) {
    case 0x83: case 0x8A: case 0x8C: case 0x8E: case 0x9A: case 0x9C: case 0x9E: case 0x9F:
    case 0xAA: case 0xB5: case 0xBA:
      return true;
    default:
      return c >= 0xC0 && c != 0xD7 && c != 0xF7;
  }
}

bool Contains(const std::string& s, const char* x) { return s.find(x) != std::string::npos; }
bool BeginsWith(const std::string& s, const char* x) { return s.rfind(x, 0) == 0; }

// What stands before the first x (all of it when there is none).
std::string CutAt(const std::string& s, char x) { return s.substr(0, s.find(x)); }

// Leading characters that are no letters go.
std::string Strip(const std::string& s) {
  // Tests single bytes, so it must run before Text makes UTF-8 of them. "~" goes too: "~CFoo()"
  // becomes "CFoo()".
  std::size_t i = 0;
  while (i < s.size() && !IsLetter(static_cast<unsigned char>(s[i]))) ++i;
  return s.substr(i);
}

std::string TrimLeft(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return s.substr(i);
}

// The first blank or tab, whichever comes first.
std::size_t Separator(const std::string& s) { return s.find_first_of(" \t"); }

std::string Text(const std::string& bytes) { return Cp1252ToUtf8(bytes); }

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Text after the last line end is a line too, but a final line end adds no empty one: "a\r\nb\n"
  // gives a and b.
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::size_t stop = end;
    if (stop > start && bytes[stop - 1] == '\r') --stop;
    lines.push_back(bytes.substr(start, stop - start));
    start = end + 1;
  }
  return lines;
}

int Braces(const std::string& line) {
  int depth = 0;
  for (char c : line) depth += c == '{' ? 1 : c == '}' ? -1 : 0;
  return depth;
}

// True when the operation's name (the word before "(") is the class's name
// or "~" and the class's name: a constructor or destructor.
bool IsConstructorOrDestructor(const std::string& line, const std::string& className) {
  const std::size_t open = line.find('(');
  if (open == std::string::npos) return false;
  std::string before = line.substr(0, open);
  while (!before.empty() && (before.back() == ' ' || before.back() == '\t')) before.pop_back();
  const std::size_t blank = before.find_last_of(" \t");
  const std::string word = blank == std::string::npos ? before : before.substr(blank + 1);
  // Both forms are needed: ImportClass strips a leading "~", so a plain destructor arrives as
  // "CFoo()", while in "virtual ~CFoo()" the sign is still there.
  return word == className || word == "~" + className;
}

void ImportAttribute(CClass& c, std::string line, int visibility) {
  int classScope = 0;
  if (BeginsWith(line, "static ")) {
    classScope = 1;
    // Offset 6 leaves the blank of the prefix to Strip, which removes further blanks with it.
    line = Strip(line.substr(6));
  }
  std::string type;
  const std::size_t p = Separator(line);
  if (p != std::string::npos && p > 0) {
    type = line.substr(0, p);
    line = line.substr(p + 1);
  }
  auto* a = new CAttribut;
  a->SetClassScope(classScope);
  a->SetVisibility(visibility);
  a->SetName(Text(Strip(line)));
  a->SetType(Text(type));
  c.AddAttribute(a);
}

void ImportOperation(CClass& c, std::string line, int visibility) {
  // A member can come with ")" but no "(", such as the last line of a declaration spread over
  // several lines; it is dropped, as it holds no name.
  if (!Contains(line, "(")) return;
  int classScope = 0, abstract = 0;
  if (BeginsWith(line, "afx_msg ")) line = Strip(line.substr(7));
  if (BeginsWith(line, "static ")) {
    classScope = 1;
    line = Strip(line.substr(6));
  }
  if (BeginsWith(line, "virtual ")) {
    abstract = 1;
    line = Strip(line.substr(7));
  }
  std::string returnType;
  const std::size_t p = Separator(line);
  if (p != std::string::npos && p > 0) {
    returnType = line.substr(0, p);
    line = line.substr(p + 1);
  }
  line = Strip(line);
  const std::size_t open = line.find('(');
  const std::string name = line.substr(0, open);
  std::string parameters = open == std::string::npos ? std::string() : CutAt(line.substr(open + 1), ')');

  auto* o = new COperation;
  o->SetClassScope(classScope);
  o->SetVisibility(visibility);
  o->SetName(Text(name));
  o->SetType(Text(returnType));
  o->SetAbstract(abstract);
  c.AddOperation(o);

  // Each pass takes one parameter off the front. "int a, char b" gives type int, leaves "a, char
  // b", takes a as the name up to the comma, and Strip turns the rest into "char b". The next pass
  // finds no comma, takes char and b, and clears the text, which ends the loop. A lone word is a
  // type without a name.
  while (!parameters.empty()) {
    std::string type, pname;
    const std::size_t comma = parameters.find(',');
    const std::size_t blank = parameters.find(' ');
    if (comma == std::string::npos) {
      if (blank != std::string::npos) {
        type = parameters.substr(0, blank);
        pname = parameters.substr(blank + 1);
      } else {
        type = parameters;
      }
      parameters.clear();
    } else {
      if (blank != std::string::npos) {
        type = parameters.substr(0, blank);
        parameters = parameters.substr(blank + 1);
        pname = CutAt(parameters, ',');
      } else {
        type = CutAt(parameters, ',');
      }
      const std::size_t next = parameters.find(',');
      parameters = next == std::string::npos ? std::string() : parameters.substr(next + 1);
      parameters = Strip(parameters);
    }
    o->AddParameter(new CParameter(Text(pname), Text(type)));
  }
}

}  // namespace

std::vector<std::string> ListHeaderFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // Kept apart from `ec`, so an entry whose type cannot be read is skipped without ending the
    // walk.
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const std::string name = it->path().filename().string();
    if (name.size() < 3 || name[0] == '.') continue;
    const char dot = name[name.size() - 2], h = name.back();
    if (dot == '.' && (h == 'h' || h == 'H')) names.push_back(name);
  }
  auto lower = [](std::string s) {
    for (char& c : s)
      if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
  };
  std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
    const std::string la = lower(a), lb = lower(b);
    // Names that differ only in case are ordered by their bytes, so "A.h" comes before "a.h"
    // whatever order the folder was read in.
    return la != lb ? la < lb : a < b;
  });
  return names;
}

CHeaderImport::CHeaderImport(CDiagramClasses& diagram) : m_diagram(diagram), m_names(diagram) {}

void CHeaderImport::ImportFile(const std::string& path) {
  const auto bytes = ReadWholeFile(path);
  if (!bytes || bytes->empty()) return;
  ImportText(std::string(bytes->begin(), bytes->end()));
}

void CHeaderImport::ImportText(const std::string& bytes) {
  const std::vector<std::string> lines = SplitLines(bytes);
  std::size_t i = 0;
  while (i < lines.size()) {
    std::string line = CutAt(lines[i++], '/');
    // A template head ("template <class T>") is no class head: its
    // parameter list, over as many lines as it takes, is passed over, and
    // what follows it is read as a line of its own.
    const std::string trimmed = TrimLeft(line);
    if (BeginsWith(trimmed, "template") && trimmed.size() > 8 &&
        (trimmed[8] == '<' || trimmed[8] == ' ' || trimmed[8] == '\t')) {
      std::string rest = trimmed.substr(8);
      // Declared outside the loop so that an open "<" carries over to the next line. For "<A<B>>"
      // it runs 1, 2, 1, 0, and the list ends at the second ">". In "template <class T> class
      // Liste {" what remains is "class Liste {", which is then tested as a head.
      int depth = 0;
      for (;;) {
        std::size_t k = 0;
        bool closed = false;
        for (; k < rest.size(); ++k) {
          depth += rest[k] == '<' ? 1 : rest[k] == '>' ? -1 : 0;
          // The depth is also 0 before the first "<", so the character must be tested as well.
          if (depth == 0 && rest[k] == '>') {
            closed = true;
            break;
          }
        }
        if (closed) {
          rest = TrimLeft(rest.substr(k + 1));
          break;
        }
        if (i >= lines.size()) {
          rest.clear();
          break;
        }
        rest = CutAt(lines[i++], '/');
      }
      line = rest;
    }
    // The ";" test keeps out forward declarations such as "class CFoo;". Taking over the returned
    // index keeps the body lines from being read again as heads.
    if (Contains(line, "class ") && !Contains(line, ";")) i = ImportClass(lines, i, line);
  }
}

std::size_t CHeaderImport::ImportClass(const std::vector<std::string>& lines, std::size_t index,
                                       const std::string& head) {
  // "class Name : public Base {": the name stands after the first six
  // characters, up to a blank, a tab or the brace.
  const std::string beforeColon = CutAt(head, ':');
  std::string name = beforeColon.size() > 6 ? beforeColon.substr(6) : std::string();
  name = name.substr(0, name.find_first_of(" \t{"));

  auto c = std::make_unique<CClass>();
  // The diagram may get a changed name, while `name` keeps the header's own bytes, which the
  // constructor test below compares with the members.
  c->SetName(m_names.Take(Text(name)));
  ++m_count;

  // Members before the first visibility label are private, as in C++.
  int visibility = kVisibilityPrivate;
  int depth = Braces(head);
  // False while the brace is still to come. After a head without "{" the depth is 0, and without
  // this flag the test in the loop would end the class before its body begins.
  bool opened = depth > 0;
  while (index < lines.size()) {
    const std::string line = CutAt(lines[index++], '/');
    depth += Braces(line);
    if (depth > 0) opened = true;
    // The class ends with the brace that closes its body, indented or not;
    // before its body has opened, with a line that begins with "};".
    if (BeginsWith(line, "};") || (opened && depth <= 0)) break;
    if (Contains(line, "public:")) visibility = kVisibilityPublic;
    if (Contains(line, "protected:")) visibility = kVisibilityProtected;
    if (Contains(line, "private:")) visibility = kVisibilityPrivate;
    // Only a line with a ";" can give a member. A "}" rules it out, so an inline function such as
    // "int F() { return 1; }" is passed over; its braces cancel out in the depth.
    if (!Contains(line, ";") || Contains(line, "}")) continue;
    const std::string member = CutAt(Strip(line), ';');
    if (!Contains(member, ")"))
      ImportAttribute(*c, member, visibility);
    else if (!IsConstructorOrDestructor(member, name))
      ImportOperation(*c, member, visibility);
  }

  // A body cut short by the end of the text still gives a class. The unique_ptr owns it until the
  // pointer is handed to the diagram's list.
  PlaceClass(*c, m_count);
  m_diagram.GetClasses().push_back(c.release());
  return index;
}

void CHeaderImport::PlaceClass(CClass& c, int n) {
  // n = 1 gives left 7500 and top 0; n = 4 gives column 0 of row 1, left 0 and top -7500. Lower
  // rows have smaller y values, hence the minus signs. The last column ends at 3 * 7500 + 7500 =
  // 30000, just the width of the area.
  const int left = kCell * (n % kColumns);
  const int top = -kCell * (n / kColumns);
  c.SetRect(left, top, left + kCell, top - kCell);
}

}  // namespace headerimport
