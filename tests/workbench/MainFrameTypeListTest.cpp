// The main frame owns the type list: loaded from its folder when the frame is
// created, saved there when the frame goes.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "model/TypeList.h"
#include "platform/core/Profile.h"
#include "support/Fakes.h"
#include "workbench/MainFrame.h"
#include "workbench/StartSplash.h"

namespace {

TEST(MainFrameTypeList, LoadedWithTheFrameAndSavedWhenItGoes) {
  ScriptedMessages messages;
  QTemporaryDir dir;
  MemoryProfile profile;
  Profile* before = &AppProfile();
  SetAppProfile(&profile);
  profile.WriteString("TypeList", "Path", dir.path().toStdString());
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
  SetAppProfile(before);
}

}  // namespace
