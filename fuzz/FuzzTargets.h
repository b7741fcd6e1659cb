#pragma once
// What the fuzz targets do with one input each: the readers of outside bytes
// driven through the entry points the program uses, with the properties that
// must hold for every input, damaged or not.  Each check answers an empty
// text when the input was handled soundly, otherwise what went wrong; a
// crash, a sanitizer report, a leak or a hang is a fault as well.
//
// The libFuzzer programs run one check each; the normal tests run every
// check on the seed corpus and on every input a fuzzer ever found at fault.
// The checks need a QGuiApplication (fonts for the painted views).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

using Check = std::string (*)(const std::uint8_t* data, std::size_t size);

struct Target {
  const char* name;    // also the name of its regression folder
  const char* corpus;  // the folder of its seeds (targets of one format share one)
  Check check;
};

// The project file opened through the document's open path; when it opens,
// stored, reopened and stored again: the two stores are byte-identical.
std::string CheckProjectFile(const std::uint8_t* data, std::size_t size);
// A part-model file imported into a small project through the document;
// a refused import leaves the project's stored bytes unchanged, an accepted
// one leaves a project that stores, reopens and stores again identically.
std::string CheckPartModelImport(const std::uint8_t* data, std::size_t size);
// The type-list file loaded from its folder; a list that loads is saved into
// another folder and loads from there into the same record, and its C++
// files are built.
std::string CheckTypeListFile(const std::uint8_t* data, std::size_t size);
// A project opened and every diagram painted through its real view on QtDC,
// at several zooms and scroll positions, then printed page by page.
std::string CheckProjectPaint(const std::uint8_t* data, std::size_t size);

// Every target, in a fixed order.
const std::vector<Target>& Targets();
const Target* FindTarget(const std::string& name);

}  // namespace fuzz
