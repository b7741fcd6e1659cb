#pragma once
// Checks the cross-links of a diagram: every connection's ends are
// elements of the same diagram, each element's attached list holds exactly
// the connections that end at it (a connection from an element to itself
// twice), elements know the diagram that owns them, and twins point back;
// in sequence diagrams the activation trees and their messages.
// Tests run it after every copy, undo, redo and load.
#include <string>
#include <vector>

class CDiagramBase;

// What is wrong, one line each; empty when the diagram is sound.
std::vector<std::string> DiagramIntegrityProblems(const CDiagramBase& diagram);

// For EXPECT_* : the problems joined into one text, "" when sound.
std::string DiagramIntegrity(const CDiagramBase& diagram);
