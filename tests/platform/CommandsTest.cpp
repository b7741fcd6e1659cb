/*
 * Checks how a command number finds its handler along a route of targets, how its enabled and
 * checked state is asked for, and how a bound QAction follows both. The fixture supplies four
 * empty targets, and the handlers note their run in ran, so that the order and the absence of runs
 * can be compared.
 */
#include <gtest/gtest.h>

#include <QAction>

#include "platform/core/Commands.h"
#include "platform/qt/CommandActions.h"

namespace {
struct Routing : ::testing::Test {
  // The provider set in the last test refers to variables of that test, so it is removed before a
  // later refresh could call it.
  ~Routing() override { SetCommandRouteProvider({}); }
  CommandTarget view, document, frame, app;
  std::vector<std::string> ran;
};

TEST_F(Routing, FirstHandlerOnTheRouteRuns) {
  document.OnCommand(1, [&] { ran.push_back("document"); });
  app.OnCommand(1, [&] { ran.push_back("app"); });
  app.OnCommand(2, [&] { ran.push_back("app"); });
  const CommandRoute route{&view, &document, nullptr, &frame, &app};
  EXPECT_TRUE(route.Execute(1));
  EXPECT_TRUE(route.Execute(2));
  EXPECT_FALSE(route.Execute(3));
  EXPECT_EQ(ran, (std::vector<std::string>{"document", "app"}));
}

TEST_F(Routing, StatesComeFromTheFirstUpdateHandler) {
  bool docEnabled = false;
  // The application handles 5 but disables it; the view's update handler
  // enables it while it has something to offer.
  app.OnCommand(5, [&] { ran.push_back("app"); }, [](CmdUI& ui) { ui.Enable(false); });
  document.OnCommand(6, [&] { ran.push_back("doc"); }, [&](CmdUI& ui) {
    ui.Enable(docEnabled);
    ui.SetCheck(true);
  });
  frame.OnCommand(7, [&] { ran.push_back("frame"); });
  const CommandRoute route{&view, &document, &frame, &app};
  EXPECT_FALSE(route.Query(5).enabled);
  EXPECT_FALSE(route.Execute(5));  // disabled commands do not run
  // The view has an update handler but no command handler for 5. The state comes from it, as it
  // stands first on the route, and the command still runs in the application.
  view.OnUpdate(5, [](CmdUI& ui) { ui.Enable(true); });
  EXPECT_TRUE(route.Query(5).enabled);
  EXPECT_TRUE(route.Execute(5));
  EXPECT_FALSE(route.Query(6).enabled);
  EXPECT_TRUE(route.Query(6).checked);
  docEnabled = true;
  EXPECT_TRUE(route.Query(6).enabled);
  EXPECT_TRUE(route.Query(7).enabled);   // handled, no update handler
  EXPECT_FALSE(route.Query(8).enabled);  // nobody handles it
  EXPECT_EQ(ran, std::vector<std::string>{"app"});
}

TEST_F(Routing, ActionsFollowTheCurrentRoute) {
  bool enabled = true, checked = false;
  view.OnCommand(9, [&] {
    ran.push_back("view");
    checked = !checked;
  }, [&](CmdUI& ui) {
    ui.Enable(enabled);
    ui.SetCheck(checked);
  });
  CommandTarget* active = &view;
  SetCommandRouteProvider([&] { return CommandRoute{active, &app}; });
  QAction action;
  CommandActionBinder binder;
  binder.Bind(&action, 9, true);
  EXPECT_TRUE(action.isEnabled());
  action.trigger();
  EXPECT_EQ(ran, std::vector<std::string>{"view"});
  EXPECT_TRUE(action.isChecked());  // refreshed after the command
  enabled = false;
  RefreshCommandStates();
  EXPECT_FALSE(action.isEnabled());
  // The provider reads active by reference, so the next refresh asks a route without the view.
  active = nullptr;  // no view active: nobody handles it
  enabled = true;
  RefreshCommandStates();
  EXPECT_FALSE(action.isEnabled());
}
}  // namespace
