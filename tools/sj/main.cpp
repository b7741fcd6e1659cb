// sj: the Java compiler that the generated Java application's command line
// names, for Linux.  It takes that command line
//
//   sj -make -cdb NAME.cdb -g -d DIR -classpath ENTRY;ENTRY;... FILE.java ...
//
// keeps what javac understands (-g, -d, the class-path entries that exist,
// with "\" read as "/"), drops what only the IDE's compiler needed (-make,
// -cdb and its file), compiles temporary copies of the sources in which the
// old package name of Swing, com.sun.java.swing, is the current one,
// javax.swing, and runs "javac -encoding windows-1252" on them.  javac's
// messages name the original files; sj ends with javac's exit code.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr char kOldSwing[] = "com.sun.java.swing";
constexpr char kSwing[] = "javax.swing";

struct Options {
  bool debug = false;
  std::string outputFolder;
  std::vector<std::string> classPath;
  std::vector<std::string> sources;
};

std::string Slashes(std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// The class path entries that exist here; the IDE's own libraries do not.
std::vector<std::string> ExistingEntries(const std::string& list) {
  std::vector<std::string> kept;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(';', start), list.size());
    std::string entry = Slashes(list.substr(start, end - start));
    while (!entry.empty() && entry.back() == ' ') entry.pop_back();
    std::error_code ec;
    if (!entry.empty() && fs::exists(entry, ec)) kept.push_back(entry);
    start = end + 1;
  }
  return kept;
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        std::cout << "sj: Zur Option " << a << " fehlt ihr Wert.\n";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "-make") continue;
    if (a == "-cdb") {
      if (!value(v)) return false;
    } else if (a == "-g") {
      o.debug = true;
    } else if (a == "-d") {
      if (!value(v)) return false;
      o.outputFolder = Slashes(v);
    } else if (a == "-classpath" || a == "-cp") {
      if (!value(v)) return false;
      for (auto& e : ExistingEntries(v)) o.classPath.push_back(e);
    } else if (!a.empty() && a[0] == '-') {
      std::cout << "sj: Die Option " << a << " wird übergangen.\n";
    } else {
      o.sources.push_back(a);
    }
  }
  if (o.sources.empty()) {
    std::cout << "sj: Es sind keine Quelldateien angegeben.\n";
    return false;
  }
  return true;
}

// Copies every source, with the current Swing package, into a folder of its
// own below `temp` (the file keeps its name, which javac needs).  The pairs
// of copy and original.
bool CopySources(const Options& o, const fs::path& temp, std::vector<std::pair<std::string, std::string>>& copies) {
  for (std::size_t i = 0; i < o.sources.size(); ++i) {
    const std::string& source = o.sources[i];
    std::ifstream in(source, std::ios::binary);
    if (!in) {
      std::cout << "sj: Die Datei " << source << " kann nicht gelesen werden.\n";
      return false;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ReplaceAll(text, kOldSwing, kSwing);
    const fs::path folder = temp / std::to_string(i);
    std::error_code ec;
    fs::create_directory(folder, ec);
    const fs::path copy = folder / fs::path(source).filename();
    std::ofstream out(copy, std::ios::binary);
    out << text;
    if (ec || !out.flush()) {
      std::cout << "sj: Die Kopie von " << source << " kann nicht geschrieben werden.\n";
      return false;
    }
    copies.emplace_back(copy.string(), source);
  }
  return true;
}

// Runs javac, collecting what it prints; its exit code (127 when it cannot
// be started).
int RunJavac(const std::vector<std::string>& arguments, std::string& output) {
  std::cout.flush();
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return 127;
  const pid_t child = ::fork();
  if (child < 0) return 127;
  if (child == 0) {
    ::dup2(pipeEnds[1], 1);
    ::dup2(pipeEnds[1], 2);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    std::vector<char*> argv;
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    const char message[] = "sj: Der Java-Compiler \"javac\" kann nicht gestartet werden.\n";
    (void)!::write(1, message, sizeof message - 1);
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
    if (n > 0) output.append(buffer, std::size_t(n));
    else if (n == 0 || errno != EINTR) break;
  }
  ::close(pipeEnds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 127;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, o)) return 2;

  std::string pattern = (fs::temp_directory_path() / "sj-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    std::cout << "sj: Es kann kein temporärer Ordner angelegt werden.\n";
    return 2;
  }
  const fs::path temp = pattern;
  std::vector<std::pair<std::string, std::string>> copies;
  int code = 2;
  if (CopySources(o, temp, copies)) {
    std::vector<std::string> javac = {"javac", "-encoding", "windows-1252"};
    if (o.debug) javac.push_back("-g");
    if (!o.outputFolder.empty()) javac.insert(javac.end(), {"-d", o.outputFolder});
    if (!o.classPath.empty()) {
      std::string joined;
      for (const auto& e : o.classPath) joined += (joined.empty() ? "" : ":") + e;
      javac.insert(javac.end(), {"-classpath", joined});
    }
    for (const auto& [copy, source] : copies) javac.push_back(copy);
    std::string output;
    code = RunJavac(javac, output);
    for (const auto& [copy, source] : copies) ReplaceAll(output, copy, source);
    std::cout << output;
  }
  std::error_code ec;
  fs::remove_all(temp, ec);
  return code;
}
