#pragma once
// Names and texts of the generated Java application.  Model names become
// Java identifiers (file, class and menu names of the dialogs and the
// frame, role members), and texts from the model are placed where Java
// reads them literally: inside string literals and, through the escape the
// class writer shares (codegen/java/JavaComment.h), inside comments.
#include <string>
#include <string_view>

namespace javaapp {

// The identifier of a model name: blanks and underscores removed, the
// umlauts and "ß" spelt out ("ä" "ae" ... "ß" "ss"), every other character
// that a Java identifier cannot hold dropped, and "_" put before a leading
// digit or a name that Java reserves.  Nothing else changes (no case).
// "Größe der Kunden_Liste" becomes "GroessederKundenListe"; an empty result
// stays empty.
std::string MakeJavaIdentifier(const std::string& name);

// True when the name can stand as a Java identifier (of a class, when
// `asType`): not empty, letters, digits, "_" and "$" only, no leading digit,
// no keyword or literal, for a type none of the restricted names either.
bool IsJavaIdentifier(std::string_view name, bool asType = false);

// The text between the quotes of a Java string literal: quotes,
// backslashes and line breaks escaped.
std::string JavaStringText(std::string_view text);

}  // namespace javaapp
