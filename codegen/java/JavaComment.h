#pragma once
// Model texts inside Java comments.  Java reads Unicode escapes before it
// sees comments, so a description such as "C:\users" ("\u" followed by no
// hex digits) breaks the compile of the whole file even inside a comment;
// and "*/" would end a block comment early.  Both Java generators (the
// class writer and the Java application) put their model texts through
// this one escape.
#include <string>
#include <string_view>

class CTextWriter;

namespace javagen {

// "*/" is written "* /", and a backslash that would start a Unicode escape
// before "u" is doubled, so that it cannot.
std::string JavaCommentText(std::string_view text);

// The text escaped so, written line by line with `tabs` tabs in front
// (CTextWriter::TextLines).
CTextWriter& JavaCommentLines(CTextWriter& out, std::string_view text, int tabs);

}  // namespace javagen
