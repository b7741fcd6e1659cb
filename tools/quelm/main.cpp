// quelm: a stand-in for the outside model compiler that Kavor runs on its
// VXM files.  It checks the file's structure and, with -e<name>, writes what
// it found, or the first error with its line, into <name>.log in the file's
// folder.  It generates nothing and starts nothing.
//
//   quelm -umfc -etmrx FILE.vxm    check, log into tmrx.log
//   quelm -r -umfc FILE.vxm        check again (the "run"), report on standard output
//
// Without -e the report goes to the standard output.
// Exit codes: 0 no error, 1 an error in the file (or it cannot be read),
// 2 wrong command line, 3 the log cannot be written.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/quelm/VxmCheck.h"

namespace {

// Windows-1252 bytes 0x80..0x9F as Unicode; 0 where 1252 has no character.
const unsigned short k1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendUtf8(std::string& out, unsigned long cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

std::string FromCp1252(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (unsigned char c : bytes) {
    unsigned long cp = c;
    if (c >= 0x80 && c < 0xA0 && k1252High[c - 0x80]) cp = k1252High[c - 0x80];
    AppendUtf8(out, cp);
  }
  return out;
}

// UTF-8 to Windows-1252 with CR LF line ends; characters without a 1252
// form become "?".
std::string ToCp1252Lines(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char c = utf8[i];
    unsigned long cp = c;
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + std::size_t(extra) >= utf8.size()) {
      out += '?';
      ++i;
      continue;
    }
    if (extra > 0) {
      cp = c & (0x3F >> extra);
      for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    i += std::size_t(extra) + 1;
    if (cp == '\n') {
      out += "\r\n";
    } else if (cp < 0x80 || (cp >= 0xA0 && cp < 0x100)) {
      out += char(cp);
    } else {
      char mapped = '?';
      for (int k = 0; k < 32; ++k)
        if (k1252High[k] == cp) mapped = char(0x80 + k);
      out += mapped;
    }
  }
  return out;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

int Usage(const std::string& why) {
  std::cerr << "quelm: " << why << "\n"
            << "Aufruf: quelm [-r] [-u<Ziel>] [-e<Protokoll>] DATEI.vxm\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool run = false;
  std::string target, logName, file;
  std::string options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.size() > 1 && arg[0] == '-') {
      if (arg == "-r") run = true;
      else if (arg.rfind("-u", 0) == 0 && arg.size() > 2) target = arg.substr(2);
      else if (arg.rfind("-e", 0) == 0 && arg.size() > 2 && arg.find('/') == std::string::npos) logName = arg.substr(2);
      else return Usage("unbekannte Option " + arg);
      options += (options.empty() ? "" : " ") + arg;
      continue;
    }
    if (!file.empty()) return Usage("mehr als eine Datei angegeben");
    file = arg;
  }
  if (file.empty()) return Usage("keine Datei angegeben");

  std::ostringstream report;
  report << "Quelm (Ersatz) - Prüfung von " << file << "\n";
  if (!options.empty()) report << "Optionen: " << options << "\n";
  bool ok = false;
  std::ifstream in(file, std::ios::binary);
  std::string bytes;
  if (in) {
    std::ostringstream content;
    content << in.rdbuf();
    bytes = content.str();
  }
  if (!in) {
    report << "Fehler: Die Datei " << file << " kann nicht gelesen werden.\n";
  } else {
    const quelm::CheckResult result = quelm::CheckVxm(FromCp1252(bytes));
    ok = result.ok;
    if (ok) {
      for (const quelm::ModuleSummary& m : result.modules) {
        report << "Modul " << m.name << ": " << m.interfaces.size() << " Interface(s)\n";
        for (const quelm::InterfaceSummary& i : m.interfaces)
          report << "  Interface " << i.name << ": " << i.attributes << " Attribut(e), " << i.relationships
                 << " Beziehung(en), " << i.operations << " Operation(en)\n";
      }
      report << "Keine Fehler gefunden.\n";
    } else {
      report << "Fehler in Zeile " << result.errorLine << ": " << result.error << "\n";
    }
  }
  if (run) report << "Die Ersatzversion erzeugt und startet kein Projekt.\n";

  // The log holds the report when one is asked for; otherwise it goes to
  // the standard output.
  if (logName.empty()) std::cout << report.str();
  if (!logName.empty()) {
    const std::string logPath = FolderOf(file) + "/" + logName + ".log";
    std::ofstream log(logPath, std::ios::binary | std::ios::trunc);
    log << ToCp1252Lines(report.str());
    log.close();
    if (!log) {
      std::cerr << "quelm: das Protokoll " << logPath << " kann nicht geschrieben werden\n";
      return 3;
    }
  }
  return ok ? 0 : 1;
}
