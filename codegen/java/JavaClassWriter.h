#pragma once
// The Java source of one class of a design class diagram: a documentation
// comment with the diagram's authors, version and creation date, the class
// head with its superclass, the fields and methods sorted by visibility and
// set/get methods for every attribute; and the command line of the javadoc
// run that documents such files.  Texts are built in memory (UTF-8, "\n").
#include <set>
#include <string>
#include <vector>

#include "platform/core/ToolRun.h"

class CClass;
class CDiagramBase;

namespace javagen {

// "Name.java".
std::string JavaFileName(const CClass& c);

// `diagram` gives the authors, version and creation date of the comment.
// A type named like one of `ownClasses` (the diagram's classes) is that
// class, not a built-in type of the same name such as "Date".
std::string BuildJavaClass(const CClass& c, const CDiagramBase& diagram, const std::set<std::string>& ownClasses = {});

// "javadoc -package -version -author -d <folder> <files>", run in the
// folder.  The files are Windows-1252, which javadoc is told, and their
// comments plain text, which javadoc does not check as HTML.
ToolCommand JavadocCommand(const std::string& folder, const std::vector<std::string>& files);

}  // namespace javagen
