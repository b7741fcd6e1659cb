// The main frame owns the type list: loaded from its folder when the frame is
// created, saved there when the frame goes.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "model/TypeList.h"
#include "platform/AllocationProbe.h"
#include "platform/core/FileIo.h"
#include "platform/core/Profile.h"
#include "support/Fakes.h"
#include "workbench/MainFrame.h"
#include "workbench/StartSplash.h"

namespace {

// A type-list folder of the test's own, named in a profile of its own.
class MainFrameTypeList : public ::testing::Test {
 protected:
  void SetUp() override {
    before = &AppProfile();
    SetAppProfile(&profile);
    profile.WriteString("TypeList", "Path", dir.path().toStdString());
  }
  void TearDown() override { SetAppProfile(before); }

  ScriptedMessages messages;
  QTemporaryDir dir;
  MemoryProfile profile;
  Profile* before = nullptr;
};

TEST_F(MainFrameTypeList, LoadedWithTheFrameAndSavedWhenItGoes) {
  {
    // A list with one enumeration, as the editors would leave it.
    CTypeList list;
    auto farbe = std::make_unique<CEnum>();
    farbe->SetName("Farbe");
    farbe->GetValues() = {"rot", "gruen"};
    list.AddEnum(std::move(farbe));
    ASSERT_TRUE(list.Save());
  }
  {
    auto frame = std::make_unique<CMainFrame>();
    ASSERT_TRUE(frame->Create());
    CStartSplash::HideSplashScreen();
    ASSERT_NE(frame->GetTypeList().FindEnum("Farbe"), nullptr);
    auto form = std::make_unique<CEnum>();
    form->SetName("Form");
    frame->GetTypeList().AddEnum(std::move(form));
  }
  CTypeList reloaded;
  ASSERT_TRUE(reloaded.Load());
  EXPECT_NE(reloaded.FindEnum("Farbe"), nullptr);
  EXPECT_NE(reloaded.FindEnum("Form"), nullptr) << "the frame saved the changed list";
  EXPECT_TRUE(messages.asked.empty());
}

TEST_F(MainFrameTypeList, AListTooLargeForTheMemoryIsReportedAsDamagedAndKept) {
  const std::string file = dir.filePath("__TYPE__.lst").toStdString();
  std::vector<std::uint8_t> record;
  {
    // An elementary class with a description of 12 MB.
    CTypeList list;
    auto big = std::make_unique<CElementaryClass>();
    big->SetName("Gross");
    big->SetDescription(std::string(12 << 20, 'x'));
    list.AddElementaryClass(std::move(big));
    ASSERT_TRUE(list.Save());
    record = *ReadWholeFile(file);
  }
  {
    AllocationProbe memory;
    memory.FailAbove(4 << 20);  // no single block of more than 4 MB
    auto frame = std::make_unique<CMainFrame>();
    ASSERT_TRUE(frame->Create());
    CStartSplash::HideSplashScreen();
    memory.FailAbove(0);
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(messages.asked[0].text, "Die Typenliste \"" + file +
                                          "\" ist beschädigt oder hat ein unbekanntes Format und wurde nicht "
                                          "geladen.\nDie Datei wird nicht überschrieben.");
    EXPECT_TRUE(frame->GetTypeList().GetElementaryClasses().empty());
  }
  // The frame went without writing over the list it could not read.
  EXPECT_EQ(*ReadWholeFile(file), record);
  EXPECT_EQ(messages.asked.size(), 1u);
}

}  // namespace
