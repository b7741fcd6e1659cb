#pragma once
// The request with which the model-compiler run shows "Info über
// generiertes Projekt": the target folder and the compiler's log.  OK
// ("Ausführen") asks for the compiler's second run.  Plain C++: the
// document fills it in, RegisterGeneratorDialogs runs the dialog on it.
#include <string>
#include <utility>

#include "platform/core/Ui.h"

struct GeneratedProjectInfoRequest : DialogRequest {
  static constexpr int kTemplateId = 108;
  GeneratedProjectInfoRequest(std::string directory, std::string logText)
      : DialogRequest(kTemplateId), directory(std::move(directory)), logText(std::move(logText)) {}
  std::string directory;
  std::string logText;  // as the log file holds it (CR LF line ends)
};
