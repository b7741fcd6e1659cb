#pragma once
// Generated text files (C++ and Java sources, the type-list files, the VXM
// file) are built in memory as UTF-8 with "\n" line ends and turned into
// their bytes on disk in one place: Windows-1252, every line end CR LF.
// CTextWriter collects the text; multi-line model texts (which keep CR LF)
// go in line by line with their indentation.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CTextWriter {
 public:
  CTextWriter& Write(std::string_view piece) {
    m_text.append(piece);
    return *this;
  }
  CTextWriter& Tabs(int count) {
    if (count > 0) m_text.append(std::size_t(count), '\t');
    return *this;
  }
  // The text cut at each line feed, every line started by `tabs` tabs and
  // ended by "\n"; a carriage return right before a line feed is dropped,
  // any other character is kept.  The rest after the last line feed is a
  // line too.  An empty text writes nothing.
  CTextWriter& TextLines(std::string_view text, int tabs);
  // The same for a text that stands inside a block comment, so that it
  // cannot end the comment early ("*/" is written "* /").
  CTextWriter& CommentLines(std::string_view text, int tabs);

  const std::string& Text() const { return m_text; }
  std::string Take() { return std::move(m_text); }
  bool Empty() const { return m_text.empty(); }

 private:
  std::string m_text;
};

// A text placed inside a block comment: every "*/" becomes "* /".
std::string CommentSafe(std::string_view text);

// The bytes of a generated text file: Windows-1252, every "\n" as CR LF.
// Nothing when a character has no 1252 form; `badChar` then names it.
std::optional<std::vector<std::uint8_t>> EncodeTextFile(std::string_view text, std::string* badChar = nullptr);

// Paths of generated files.  Folders are joined with "/"; an empty folder
// leaves the name as it is.
std::string JoinPath(const std::string& folder, const std::string& name);
// The folder of a file: the path up to, not including, its last "/"; "/"
// for a file in the root; empty for a bare name.
std::string ParentFolder(const std::string& path);
