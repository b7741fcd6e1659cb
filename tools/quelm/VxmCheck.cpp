/*
 * Checks a text of MODULE definitions and yields either a summary of each module or one error with
 * its line. The constructor of Checker cuts the text into trimmed lines, and Run reads them
 * through one cursor that only moves forward: Module calls InterfaceBlock, which calls a method
 * for each kind of member, and Properties reads the bracketed block after each head. Interfaces
 * may be used before they are defined, so names are collected on the way and settled at the end of
 * the module. An error is thrown as CheckError from any depth and becomes a result in CheckVxm.
 */
#include "tools/quelm/VxmCheck.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace quelm {

namespace {

// The first error ends the check.
struct CheckError {
  int line;
  std::string message;
};

struct Line {
  // Counted from 1 over the whole input, including the blank and comment lines that are not
  // stored, so that errors name the true line.
  int number;
  std::string text;  // without leading and trailing blanks and tabs
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// Yields no empty words. A stored line is trimmed and not empty, so it has at least one word, and
// callers may use front() unchecked.
std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsBlank(s[i])) ++i;
    std::size_t start = i;
    while (i < s.size() && !IsBlank(s[i])) ++i;
    if (i > start) words.push_back(s.substr(start, i - start));
  }
  return words;
}

// Compares with ASCII ranges, so umlauts are rejected whatever the locale.
bool IsIdentifier(const std::string& s) {
  if (s.empty()) return false;
  auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (!letter(s[0])) return false;
  return std::all_of(s.begin(), s.end(), [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// What a property line of a block holds after its keyword.
enum class Value { String, Bool, OneName, Names, PathType, Cardinality };

struct PropertyRule {
  const char* keyword;
  Value value;
  bool required;
};

// Any other attribute type must be the name of an interface in the same module.
const std::set<std::string> kBasicTypes = {"String", "SHORT", "UNSIGNED SHORT", "FLOAT", "BOOLEAN", "Date", "Time"};

// "RELATIONSHIP LIST<Order> orders INVERSE Order::customer" gives name orders, target Order,
// inverseInterface Order and inverseName customer.
struct Relationship {
  std::string name, target, inverseInterface, inverseName;
  int line = 0;
};

struct Interface {
  std::string name;
  int line = 0;
  std::vector<std::string> bases;
  std::set<std::string> members;  // attribute and relationship names
  std::vector<Relationship> relationships;
  InterfaceSummary summary;
};

// A name that must be an interface of the module, where it was used.
struct Reference {
  std::string name;
  int line;
  // Start of the error message, such as "Der Typ"; the name and the rest of the sentence are added
  // when the reference fails.
  std::string what;
};

class Checker {
 public:
  explicit Checker(const std::string& text) {
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      // The last line may lack its newline. A newline at the very end adds no further line,
      // because start then equals the size.
      if (end == std::string::npos) end = text.size();
      std::string raw = text.substr(start, end - start);
      // Removes the rest of a CRLF line end; IsBlank does not cover it, so Trim would leave it in
      // the text.
      if (!raw.empty() && raw.back() == '\r') raw.pop_back();
      ++number;
      std::string line = Trim(raw);
      // Only lines that begin with // are dropped; after other content the slashes stay part of
      // the line.
      if (!line.empty() && line.rfind("//", 0) != 0) m_lines.push_back({number, line});
      // Set for skipped lines too, so an unexpected end of file is reported at the last line of
      // the input.
      m_lastLine = number;
      start = end + 1;
    }
  }

  std::vector<ModuleSummary> Run() {
    std::vector<ModuleSummary> modules;
    while (m_pos < m_lines.size()) modules.push_back(Module());
    if (modules.empty()) throw CheckError{m_lastLine, "Die Datei enthält keine MODULE-Definition."};
    return modules;
  }

 private:
  [[noreturn]] void Fail(int line, std::string message) const { throw CheckError{line, std::move(message)}; }

  // The text passed in serves the error message only. The returned reference stays valid while
  // more lines are read, since m_lines does not change after construction.
  const Line& Next(const std::string& expected) {
    if (m_pos >= m_lines.size()) Fail(m_lastLine, "Unerwartetes Dateiende, erwartet wird " + expected + ".");
    return m_lines[m_pos++];
  }

  // Compares the whole trimmed line, so a bracket must stand alone on its line.
  void Expect(const std::string& text) {
    const Line& l = Next(Quote(text));
    if (l.text != text) Fail(l.number, "Erwartet wird " + Quote(text) + ", gefunden " + Quote(l.text) + ".");
  }

  void Name(const std::string& name, int line, const std::string& what) const {
    if (!IsIdentifier(name)) Fail(line, Quote(name) + " ist kein gültiger Bezeichner für " + what + ".");
  }

  // A quoted text: escapes \" and \\, nothing after the closing quote.
  void QuotedText(const std::string& value, int line, const std::string& keyword) const {
    if (value.empty() || value[0] != '"') Fail(line, keyword + " erwartet einen Text in Anführungszeichen.");
    std::size_t i = 1;
    for (; i < value.size(); ++i) {
      // The escaped character is skipped so that \" does not end the text. In "a\"b" the backslash
      // at index 2 moves i to 3, and the loop goes on to the real closing quote at 5, the last of
      // 6 characters.
      if (value[i] == '\\') {
        if (i + 1 >= value.size() || (value[i + 1] != '"' && value[i + 1] != '\\'))
          Fail(line, "Ungültige Escape-Folge im Text von " + keyword + ".");
        ++i;
      } else if (value[i] == '"') {
        break;
      }
    }
    // The loop leaves i at the size only when no closing quote was found.
    if (i >= value.size()) Fail(line, "Der Text von " + keyword + " ist nicht abgeschlossen.");
    if (i + 1 != value.size()) Fail(line, "Nach dem Text von " + keyword + " folgt noch " + Quote(value.substr(i + 1)) + ".");
  }

  // Property lines up to the closing line; each keyword at most once, the
  // required ones present.  Returns the names of a KEY or KEYS line.
  std::vector<std::string> Properties(const std::string& block, const std::vector<PropertyRule>& rules,
                                      const std::string& closer, int* namesLine = nullptr) {
    std::set<std::string> seen;
    std::vector<std::string> names;
    for (;;) {
      const Line& l = Next(Quote(closer));
      // A missing property can be known only here, so it is reported at the closing line; with
      // several missing, the order of the rules decides which one is named.
      if (l.text == closer) {
        for (const PropertyRule& p : rules)
          if (p.required && !seen.count(p.keyword))
            Fail(l.number, "In " + block + " fehlt die Angabe " + p.keyword + ".");
        return names;
      }
      const std::vector<std::string> words = Words(l.text);
      const std::string keyword = words.front();
      const auto it = std::find_if(rules.begin(), rules.end(), [&](const PropertyRule& p) { return keyword == p.keyword; });
      if (it == rules.end()) Fail(l.number, "Unbekannte Angabe " + Quote(keyword) + " in " + block + ".");
      if (!seen.insert(keyword).second) Fail(l.number, "Die Angabe " + keyword + " steht in " + block + " doppelt.");
      // Cut from the line and not from the words, so blanks inside a quoted text survive. The line
      // is trimmed, hence the keyword starts at index 0.
      const std::string value = Trim(l.text.substr(keyword.size()));
      switch (it->value) {
        case Value::String:
          QuotedText(value, l.number, keyword);
          break;
        case Value::Bool:
          if (value != "TRUE" && value != "FALSE") Fail(l.number, keyword + " erwartet TRUE oder FALSE.");
          break;
        case Value::PathType:
          if (value != "WHOLE" && value != "PART" && value != "ASSOC")
            Fail(l.number, "PATHTYPE erwartet WHOLE, PART oder ASSOC.");
          break;
        case Value::Cardinality:
          // Compared as text: "[0, 1]" with a blank inside is refused.
          if (value != "[0,1]" && value != "[1,1]" && value != "[0,N]" && value != "[1,N]")
            Fail(l.number, "CARDINALITY erwartet [0,1], [1,1], [0,N] oder [1,N].");
          break;
        case Value::OneName:
        case Value::Names: {
          // The current keyword is already in seen, so the second of the two lines fails whichever
          // comes first. Together with the ban on repeated keywords this means names is still
          // empty here.
          if (seen.count("KEY") && seen.count("KEYS")) Fail(l.number, "KEY und KEYS stehen beide in " + block + ".");
          std::size_t start = 0;
          // Splits at commas: for "a, b" the comma at 1 gives "a", then start 2 gives "b". An
          // empty piece, as in "a,,b" or after a trailing comma, fails in Name.
          for (;;) {
            const std::size_t comma = value.find(',', start);
            const std::string n = Trim(value.substr(start, comma == std::string::npos ? comma : comma - start));
            Name(n, l.number, "einen Schlüssel");
            names.push_back(n);
            if (comma == std::string::npos) break;
            start = comma + 1;
          }
          if (it->value == Value::OneName && names.size() != 1) Fail(l.number, "KEY nennt genau ein Attribut.");
          if (it->value == Value::Names && names.size() < 2) Fail(l.number, "KEYS nennt mindestens zwei Attribute.");
          // Lets the caller report a wrong key at this line later, when the attributes have been
          // read.
          if (namesLine) *namesLine = l.number;
          break;
        }
      }
    }
  }

  // Reads the head, its properties and the body, in which forward declarations and definitions may
  // mix in any order, then checks everything that needs the complete module.
  ModuleSummary Module() {
    const Line& head = Next("MODULE");
    const std::vector<std::string> words = Words(head.text);
    if (words.front() != "MODULE") Fail(head.number, "Erwartet wird MODULE, gefunden " + Quote(head.text) + ".");
    if (words.size() != 2) Fail(head.number, "Erwartet wird MODULE und ein Name.");
    Name(words[1], head.number, "ein Modul");
    ModuleSummary summary;
    summary.name = words[1];
    const std::string block = "MODULE " + summary.name;
    Expect("(");
    Properties(block, {{"ERGNAME", Value::String, true}, {"DESCRIPTION", Value::String, false}}, ")");
    Expect("{");

    std::map<std::string, int> forward;  // name -> line
    std::vector<Interface> interfaces;
    // Holds indices and not pointers, because interfaces still grows while it is filled.
    std::map<std::string, std::size_t> byName;
    std::vector<Reference> references;
    for (;;) {
      const Line& l = Next(Quote("};") + " am Ende von " + block);
      if (l.text == "};") break;
      const std::vector<std::string> w = Words(l.text);
      if (w.front() != "INTERFACE")
        Fail(l.number, "Erwartet wird INTERFACE oder " + Quote("};") + ", gefunden " + Quote(l.text) + ".");
      // A closing semicolon tells a forward declaration from the head of a definition.
      if (l.text.back() == ';') {
        // Drops the 9 characters of INTERFACE and the semicolon: "INTERFACE Kunde;" has 16
        // characters, so 6 are taken and trimmed to "Kunde". The first word is exactly INTERFACE
        // here, so the line has at least 11 characters and the length cannot wrap; "INTERFACE ;"
        // leaves an empty name, which fails.
        const std::string name = Trim(l.text.substr(9, l.text.size() - 10));
        Name(name, l.number, "ein Interface");
        if (!forward.emplace(name, l.number).second)
          Fail(l.number, "Das Interface " + name + " ist doppelt vorausdeklariert.");
        continue;
      }
      Interface i = InterfaceBlock(l, references);
      // Tested after the block was read, so an error inside a second definition is reported before
      // the duplicate itself.
      if (byName.count(i.name)) Fail(l.number, "Das Interface " + i.name + " ist doppelt definiert.");
      byName.emplace(i.name, interfaces.size());
      interfaces.push_back(std::move(i));
    }

    // References are settled once the whole module is known; the first
    // error in line order is the one reported.
    std::vector<CheckError> errors;
    for (const auto& [name, line] : forward)
      if (!byName.count(name))
        errors.push_back({line, "Das Interface " + name + " ist vorausdeklariert, aber nicht definiert."});
    for (const Interface& i : interfaces)
      if (!forward.count(i.name))
        errors.push_back({i.line, "Das Interface " + i.name + " ist nicht vorausdeklariert."});
    for (const Reference& r : references)
      if (!byName.count(r.name)) errors.push_back({r.line, r.what + " " + r.name + " ist kein Interface des Moduls."});
    for (const Interface& i : interfaces) {
      for (const Relationship& r : i.relationships) {
        // Skipping also keeps the at() below from throwing for an unknown name.
        if (!byName.count(r.target)) continue;  // reported above
        if (r.inverseInterface != r.target) {
          errors.push_back({r.line, "INVERSE von " + r.name + " nennt " + r.inverseInterface +
                                        ", die Beziehung führt aber zu " + r.target + "."});
          continue;
        }
        if (r.target == i.name) continue;  // a relationship of an interface with itself is written once
        const Interface& other = interfaces[byName.at(r.target)];
        // Both sides must name each other. If Kunde has auftraege INVERSE Auftrag::kunde, then
        // Auftrag needs a relationship kunde that leads to Kunde and names auftraege as its
        // inverse. The interface named in that inverse is compared when the loop reaches the other
        // side.
        const auto back = std::find_if(other.relationships.begin(), other.relationships.end(),
                                       [&](const Relationship& o) { return o.name == r.inverseName; });
        if (back == other.relationships.end())
          errors.push_back({r.line, "Die inverse Beziehung " + r.target + "::" + r.inverseName + " fehlt."});
        else if (back->target != i.name || back->inverseName != r.name)
          errors.push_back({r.line, "Die inverse Beziehung " + r.target + "::" + r.inverseName + " führt nicht zurück zu " +
                                        i.name + "::" + r.name + "."});
      }
    }
    if (!errors.empty()) {
      // The errors were collected check by check, not by line. For equal lines min_element takes
      // the earliest entry, so the order of the checks above decides.
      const auto first = std::min_element(errors.begin(), errors.end(),
                                          [](const CheckError& a, const CheckError& b) { return a.line < b.line; });
      throw *first;
    }
    for (const Interface& i : interfaces) summary.interfaces.push_back(i.summary);
    return summary;
  }

  // Reads one definition up to its closing line. Bases, attribute types and relationship targets
  // go into references for Module to settle, while keys are checked here, as they concern this
  // interface alone.
  Interface InterfaceBlock(const Line& head, std::vector<Reference>& references) {
    Interface i;
    i.line = head.number;
    const std::string rest = After(head.text, "INTERFACE");
    // "INTERFACE A : B, C" gives the name A and the bases B and C. Without a colon, substr up to
    // npos takes the whole rest as the name.
    const std::size_t colon = rest.find(':');
    i.name = Trim(rest.substr(0, colon));
    Name(i.name, head.number, "ein Interface");
    i.summary.name = i.name;
    if (colon != std::string::npos) {
      std::size_t start = colon + 1;
      for (;;) {
        const std::size_t comma = rest.find(',', start);
        const std::string base = Trim(rest.substr(start, comma == std::string::npos ? comma : comma - start));
        Name(base, head.number, "eine Basis");
        i.bases.push_back(base);
        references.push_back({base, head.number, "Die Basis"});
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
    }
    const std::string block = "INTERFACE " + i.name;
    Expect("(");
    // Stays 0 without a KEY or KEYS line; keys is then empty and the value is not used.
    int keysLine = 0;
    const std::vector<std::string> keys = Properties(block,
                                                     {{"KEY", Value::OneName, false},
                                                      {"KEYS", Value::Names, false},
                                                      {"ERGNAME", Value::String, true},
                                                      {"DESCRIPTION", Value::String, false},
                                                      {"ABSTRACT", Value::Bool, true},
                                                      {"UIRELEVANT", Value::Bool, true}},
                                                     "):PERSISTENT", &keysLine);
    Expect("{");
    // Kept apart from the members of the interface, which also hold relationships, since a key
    // must be an attribute.
    std::set<std::string> attributes;
    for (;;) {
      const Line& l = Next(Quote("};") + " am Ende von " + block);
      if (l.text == "};") break;
      const std::vector<std::string> w = Words(l.text);
      if (w.front() == "ATTRIBUTE" || w.front() == "READONLY") {
        attributes.insert(Attribute(l, w, i, references));
      } else if (w.front() == "RELATIONSHIP") {
        RelationshipLine(l, w, i, references);
      } else {
        // Whatever is neither attribute nor relationship is tried as an operation, so the message
        // for an unreadable line comes from there.
        Operation(l, block, i);
      }
    }
    // Has to wait for the body, because the KEY line stands before the attributes it names.
    for (const std::string& k : keys)
      if (!attributes.count(k)) Fail(keysLine, "Der Schlüssel " + k + " ist kein Attribut von " + i.name + ".");
    return i;
  }

  static std::string After(const std::string& text, const std::string& keyword) {
    return text.size() > keyword.size() ? text.substr(keyword.size()) : std::string();
  }

  // Attributes and relationships share one set of names within an interface. Operations are not
  // entered, so several may have the same name.
  void Member(Interface& i, const std::string& name, int line) {
    if (!i.members.insert(name).second)
      Fail(line, "Der Name " + name + " steht in INTERFACE " + i.name + " doppelt.");
  }

  // Takes the words by value because a leading READONLY is removed from them. A line with READONLY
  // alone leaves none, hence the test for empty before front().
  std::string Attribute(const Line& l, std::vector<std::string> w, Interface& i, std::vector<Reference>& references) {
    if (w.front() == "READONLY") w.erase(w.begin());
    if (w.empty() || w.front() != "ATTRIBUTE") Fail(l.number, "Nach READONLY wird ATTRIBUTE erwartet.");
    std::string type, name;
    // The one basic type of two words needs its own case. With the name left out, "ATTRIBUTE
    // UNSIGNED SHORT" falls into the case of three words, as type UNSIGNED and name SHORT.
    if (w.size() == 4 && w[1] == "UNSIGNED" && w[2] == "SHORT") {
      type = "UNSIGNED SHORT";
      name = w[3];
    } else if (w.size() == 3) {
      type = w[1];
      name = w[2];
    } else {
      Fail(l.number, "Erwartet wird ATTRIBUTE, ein Typ und ein Name.");
    }
    if (!kBasicTypes.count(type)) {
      Name(type, l.number, "einen Typ");
      references.push_back({type, l.number, "Der Typ"});
    }
    Name(name, l.number, "ein Attribut");
    Member(i, name, l.number);
    Expect("(");
    Properties("ATTRIBUTE " + name,
               {{"ERGNAME", Value::String, true},
                {"DESCRIPTION", Value::String, false},
                {"PERSISTENT", Value::Bool, true},
                {"CLASSGLOBAL", Value::Bool, true},
                {"PRIMARY", Value::Bool, false},
                {"UIRELEVANT", Value::Bool, true},
                {"MANDATORY", Value::Bool, false}},
               ");");
    ++i.summary.attributes;
    return name;
  }

  void RelationshipLine(const Line& l, const std::vector<std::string>& w, Interface& i,
                        std::vector<Reference>& references) {
    // Exactly five words, so a blank inside LIST<...> or around the :: is an error.
    if (w.size() != 5 || w[3] != "INVERSE")
      Fail(l.number, "Erwartet wird RELATIONSHIP Typ Name INVERSE Interface::Name.");
    Relationship r;
    r.line = l.number;
    std::string target = w[1];
    if (target.rfind("LIST<", 0) == 0) {
      if (target.back() != '>') Fail(l.number, "LIST< ist nicht mit > abgeschlossen.");
      // Takes off the 5 characters of "LIST<" and the closing bracket: "LIST<Auftrag>" has 13
      // characters, leaving 7. A bare "LIST<" failed just before, as it does not end in >.
      target = target.substr(5, target.size() - 6);
    }
    Name(target, l.number, "ein Ziel");
    r.target = target;
    references.push_back({target, l.number, "Das Ziel"});
    r.name = w[2];
    Name(r.name, l.number, "eine Beziehung");
    Member(i, r.name, l.number);
    // Splits at the first double colon: in "Auftrag::kunde" it is at 7 and the name starts at 9. A
    // further colon stays in the name and fails in Name.
    const std::size_t scope = w[4].find("::");
    if (scope == std::string::npos) Fail(l.number, "INVERSE erwartet Interface::Name.");
    r.inverseInterface = w[4].substr(0, scope);
    r.inverseName = w[4].substr(scope + 2);
    Name(r.inverseInterface, l.number, "ein Interface");
    Name(r.inverseName, l.number, "eine Beziehung");
    Expect("(");
    Properties("RELATIONSHIP " + r.name,
               {{"PATHTYPE", Value::PathType, true},
                {"ERGNAME", Value::String, true},
                {"UIRELEVANT", Value::Bool, true},
                {"CARDINALITY", Value::Cardinality, true}},
               ");");
    i.relationships.push_back(std::move(r));
    ++i.summary.relationships;
  }

  // Return type (any words), name, then the parameters "IN type name"
  // between parentheses.
  void Operation(const Line& l, const std::string& block, Interface& i) {
    const std::size_t open = l.text.find('(');
    if (open == std::string::npos || l.text.back() != ')')
      Fail(l.number, "Erwartet wird ATTRIBUTE, RELATIONSHIP, eine Operation oder " + Quote("};") + " in " + block +
                         ", gefunden " + Quote(l.text) + ".");
    // The last word before the parenthesis is the name, the ones in front form the return type,
    // which is not checked further: "UNSIGNED SHORT bestand(" has a return type of two words.
    const std::vector<std::string> head = Words(l.text.substr(0, open));
    if (head.size() < 2) Fail(l.number, "Eine Operation braucht einen Rückgabetyp und einen Namen.");
    Name(head.back(), l.number, "eine Operation");
    // The 2 stands for both parentheses. The line ends in ), which lies behind the opening one, so
    // the length is at least 0, as for "()".
    const std::vector<std::string> parameters = Words(l.text.substr(open + 1, l.text.size() - open - 2));
    // Only the placing of IN is checked: "IN SHORT a IN Date b" passes, while "SHORT a", "IN IN a"
    // and a final IN fail. Parameter types are not looked up.
    for (std::size_t p = 0; p < parameters.size(); ++p) {
      const bool in = parameters[p] == "IN";
      if (p == 0 && !in) Fail(l.number, "Ein Parameter beginnt mit IN.");
      if (in && (p + 1 == parameters.size() || parameters[p + 1] == "IN"))
        Fail(l.number, "Nach IN fehlt der Typ des Parameters.");
    }
    Expect("(");
    Properties("der Operation " + head.back(),
               {{"ERGNAME", Value::String, true},
                {"DESCRIPTION", Value::String, false},
                {"CLASSGLOBAL", Value::Bool, true},
                {"UIRELEVANT", Value::Bool, true}},
               ");");
    ++i.summary.operations;
  }

  std::vector<Line> m_lines;
  // Index of the next unread line, moved on by Next alone.
  std::size_t m_pos = 0;
  int m_lastLine = 1;
};

}  // namespace

// Turns the thrown error into a result, so a caller sees a CheckError as ok, errorLine and error
// and gets no partial list of modules with it.
CheckResult CheckVxm(const std::string& text) {
  CheckResult result;
  try {
    result.modules = Checker(text).Run();
  } catch (const CheckError& e) {
    result.ok = false;
    result.errorLine = e.line;
    result.error = e.message;
    result.modules.clear();
  }
  return result;
}

}  // namespace quelm
