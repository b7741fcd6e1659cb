#pragma once
// The class diagrams of a project in "VXM", the definition language of the
// model compiler: every class diagram a MODULE, every class an INTERFACE
// with its attributes, the attributes its compositions give it as the
// whole, its associations as RELATIONSHIPs with their inverse, path type
// and cardinality, and its operations.  The text is built in memory
// (UTF-8, "\n"); the caller writes it in Windows-1252 with CR LF.
//
// Texts between double quotes are written with every "\" as "\\" and
// every '"' as "\"", so that a name or description cannot end its string.
#include <string>
#include <vector>

class CDiagramBase;
class CDiagramClasses;
class CTextWriter;

namespace vxm {

// A name as a VXM identifier: blank, "(", ")", "[" and "]" become "_",
// "'" and "." are left out, "/" becomes "_or_", umlauts and "ß" are
// spelled out ("Ae", "oe", "ss"); every other character stays.
std::string MakeIdentifier(const std::string& name);
// Every carriage return and line feed as one blank.
std::string FlattenNewlines(const std::string& text);
// "TRUE" for 1, else "FALSE".
std::string BoolText(int flag);
// `count` tabs; none for a count below 1.
std::string FillTabs(int count);
// The text between double quotes, escaped as above.
std::string QuotedText(const std::string& text);

// The module of one class diagram, header comments first.
void WriteModule(CTextWriter& out, const CDiagramClasses& diagram);
// The modules of every class diagram of the list, in list order; other
// diagrams write nothing.
std::string BuildVxm(const std::vector<CDiagramBase*>& diagrams);

}  // namespace vxm
