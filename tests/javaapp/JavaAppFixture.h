#pragma once
// Small design diagrams for the Java application generator and what its
// tests share: a label measure of 7 pixels per character, a generation
// into a fresh folder, and the bank of the golden files.
#include <string>

#include "javaapp/ApplicationGeneration.h"
#include "support/DesignFixture.h"

inline int SevenPerChar(const std::string& text) { return 7 * int(text.size()); }

// A class with String attributes and, in design, its constructor.
inline CClass& AddEntity(TestDesignDiagram& d, const std::string& name, std::initializer_list<const char*> strings,
                         const std::string& description = {}) {
  CClass& c = d.Class(name, description);
  for (const char* a : strings) TestDesignDiagram::Attribute(c, {a, "String"});
  TestDesignDiagram::Operation(c, {name, ""});
  return c;
}

// The association of a customer (first end, "1") with its accounts ("*").
inline void BuildBank(TestDesignDiagram& d) {
  d.diagram.SetName("Bank");
  d.diagram.SetAuthors("M. Berger");
  d.diagram.SetVersion("1.0");
  d.diagram.SetCreated("12.3.2024");
  CClass& kunde = AddEntity(d, "Kunde", {"Name"}, "Ein Kunde der Bank.\r\nFührt seine Konten.");
  CClass& konto = AddEntity(d, "Konto", {"Nummer"});
  CConnection& hat = d.Connect(kunde, konto, kConnectionAssociation);
  hat.SetStartMultiplicity("1");
  hat.SetEndMultiplicity("*");
}

// The lines of a generated text.
inline std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// True when `lines` follow one another somewhere in the text.
inline bool HasLines(const std::string& text, const std::vector<std::string>& lines) {
  std::string block;
  for (const auto& l : lines) block += l + "\n";
  return ("\n" + text).find("\n" + block) != std::string::npos;
}
