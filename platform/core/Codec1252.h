#pragma once
// Windows-1252, the code page of every stored and generated text.  Texts are
// UTF-8 in memory; this is the only place where they change form.
#include <optional>
#include <string>
#include <string_view>

// Every byte has a form: the five bytes that 1252 leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) become the C1 controls of the same value, so that
// they come back unchanged.
std::string Cp1252ToUtf8(std::string_view bytes);

// The 1252 bytes of a UTF-8 text, or nothing when a character has no 1252
// form (or the text is not valid UTF-8).  `badChar` then receives the first
// such character (as UTF-8) when given.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8, std::string* badChar = nullptr);

// True when every character of the UTF-8 text has a 1252 form.
bool IsCp1252Representable(std::string_view utf8);

// Number of 1252 bytes of a representable UTF-8 text (its character count);
// -1 when it is not representable.
long Cp1252Length(std::string_view utf8);

// Decodes one UTF-8 sequence at `pos`; returns the code point and advances
// pos, or -1 for a malformed sequence (pos then advances by one byte).
long DecodeUtf8(std::string_view s, std::size_t& pos);
void AppendUtf8(std::string& out, unsigned long codePoint);
