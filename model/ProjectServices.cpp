/*
 * Keeps one global pointer to the open project, without owning it.
 */
#include "model/ProjectServices.h"

namespace {
CProjectServices* g_project = nullptr;
}

CProjectServices* GetCurrentProject() { return g_project; }
void SetCurrentProject(CProjectServices* project) { g_project = project; }
