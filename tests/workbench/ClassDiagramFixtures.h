#pragma once
// What the project-document tests of class diagrams share: a temporary
// folder, whole-file bytes, and classes and connections joined into a
// diagram as the view and the loaders join them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "platform/core/FileIo.h"
#include "support/Fakes.h"
#include "workbench/DocProject.h"
#include "workbench/DocProjectFakes.h"

namespace fixtures {

using Bytes = std::vector<std::uint8_t>;

// A fresh folder below the test's temporary folder, removed afterwards.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "kavor-cd") {
    static int serial = 0;
    path = ::testing::TempDir() + "/" + prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(++serial);
    std::filesystem::create_directories(path);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string File(const std::string& name) const { return path + "/" + name; }
  std::string path;
};

inline Bytes ReadBytes(const std::string& path) {
  auto b = ReadWholeFile(path);
  return b ? *b : Bytes{};
}

inline void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A class of 1500 by 1000 twips with its top-left corner at (x, y).
inline CClass* AddClassAt(CDiagramClasses& d, const std::string& name, int x, int y) {
  auto* c = new CClass;
  c->SetName(name);
  c->SetRect(x, y, x + 1500, y - 1000);
  d.GetClasses().push_back(c);
  return c;
}

inline CConnection* Connect(CDiagramClasses& d, int kind, CElementBase* end1, CElementBase* end2) {
  auto* c = new CConnection;
  c->SetKind(kind);
  c->SetEnd1(end1);
  c->SetEnd2(end2);
  end1->AttachConnection(c);
  if (end2 != end1) end2->AttachConnection(c);
  d.GetConnections().push_back(c);
  return c;
}

// A project document on scripted windows whose active view shows its
// general analysis class diagram, with messages and file choosers scripted.
class DocWithClassDiagram : public ::testing::Test {
 protected:
  explicit DocWithClassDiagram(const std::string& folderPrefix) : dir(folderPrefix) {}
  void SetUp() override {
    diagram = static_cast<CDiagramClasses*>(doc.CreateDiagram(kModelAnalysis, "OOA", kDiagramClasses, nullptr));
    ASSERT_NE(diagram, nullptr);
    windows.views = {&view};
    windows.active = &view;
    view.diagram = diagram;
  }

  ScopedProfile profile;
  ScriptedMessages messages;
  ScriptedFileDialogs files;
  FixedClock clock{LocalTime{2001, 5, 4}};
  TempDir dir;
  FakeWindows windows;
  CDocProject doc{&windows};
  CDiagramClasses* diagram = nullptr;
  FakeView view{nullptr};
};

}  // namespace fixtures
