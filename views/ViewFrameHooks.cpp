/*
 * Keeps one global hooks pointer, null until something is installed.
 */
#include "views/ViewFrameHooks.h"

namespace {
CViewFrameHooks* g_hooks = nullptr;
}

void SetViewFrameHooks(CViewFrameHooks* hooks) { g_hooks = hooks; }
CViewFrameHooks* GetViewFrameHooks() { return g_hooks; }
