#include "platform/core/FileIo.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = std::strerror(errno);
    return std::nullopt;
  }
  // Read in large pieces: byte by byte, a file of megabytes took longer
  // than everything done with it afterwards.  The size a regular file
  // reports is only a hint; what the reads deliver counts.
  constexpr std::size_t kPiece = std::size_t(1) << 16;
  std::vector<std::uint8_t> bytes;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
    bytes.reserve(std::size_t(st.st_size) + kPiece);
  while (in) {
    const std::size_t at = bytes.size();
    bytes.resize(at + kPiece);
    in.read(reinterpret_cast<char*>(bytes.data() + at), std::streamsize(kPiece));
    bytes.resize(at + std::size_t(in.gcount()));
  }
  if (in.bad()) {
    if (error) *error = "read error";
    return std::nullopt;
  }
  return bytes;
}

namespace {
std::string DirectoryOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string JoinPath(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  return directory.back() == '/' ? directory + name : directory + "/" + name;
}

// The file that a write to `path` must replace: symbolic links are followed
// (a relative target from the link's folder) until a path that is no link,
// whether it exists or not.  False on a cycle of links.
bool ResolveLinks(const std::string& path, std::string& resolved, std::string* error) {
  constexpr int kMaxLinks = 40;  // as the system allows in a path
  std::string current = path;
  for (int i = 0; i <= kMaxLinks; ++i) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      resolved = current;
      return true;
    }
    std::vector<char> target(std::size_t(st.st_size > 0 ? st.st_size : 255) + 1);
    const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
    if (n < 0 || std::size_t(n) >= target.size()) {
      if (error) *error = std::strerror(n < 0 ? errno : ENAMETOOLONG);
      return false;
    }
    const std::string to(target.data(), std::size_t(n));
    current = !to.empty() && to[0] == '/' ? to : JoinPath(DirectoryOf(current), to);
  }
  if (error) *error = std::strerror(ELOOP);
  return false;
}

// Writes the bytes into a new temporary file beside `path`, flushed and with
// the permissions of the file it is to replace.  Returns the temporary
// file's name, or an empty string on failure (nothing is left behind).
std::string WriteTemporary(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
  const std::string dir = DirectoryOf(path);
  std::string tmpl = (dir == "/" ? std::string("/") : dir + "/") + ".kavor-XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) {
    if (error) *error = std::strerror(errno);
    return {};
  }
  auto fail = [&](int err) {
    ::close(fd);
    ::unlink(name.data());
    if (error) *error = std::strerror(err);
    return std::string();
  };
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    done += std::size_t(n);
  }
  if (::fsync(fd) != 0) return fail(errno);
  // Keep the permissions of the file being replaced; a new file gets the usual ones.
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    ::fchmod(fd, st.st_mode & 07777);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  if (::close(fd) != 0) {
    ::unlink(name.data());
    if (error) *error = std::strerror(errno);
    return {};
  }
  return std::string(name.data());
}

bool RenameOver(const std::string& temporary, const std::string& path, std::string* error) {
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temporary.c_str());
    if (error) *error = std::strerror(err);
    return false;
  }
  return true;
}
}  // namespace

bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
  std::string target;
  if (!ResolveLinks(path, target, error)) return false;
  const std::string temporary = WriteTemporary(target, bytes, error);
  return !temporary.empty() && RenameOver(temporary, target, error);
}

bool WriteFilesAtomically(const std::vector<FileContents>& files, std::string* error, std::string* failedPath) {
  // Links are resolved first, and a folder in the way is found before
  // anything is written (it would only fail at its rename, after the others).
  std::vector<std::string> targets;
  for (const auto& file : files) {
    std::string target;
    bool usable = ResolveLinks(file.path, target, error);
    struct stat st {};
    if (usable && ::stat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      if (error) *error = std::strerror(EISDIR);
      usable = false;
    }
    if (!usable) {
      if (failedPath) *failedPath = file.path;
      return false;
    }
    targets.push_back(target);
  }
  std::vector<std::string> temporaries;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const auto& file = files[i];
    const std::string temporary = WriteTemporary(targets[i], file.bytes, error);
    if (temporary.empty()) {
      for (const auto& t : temporaries) ::unlink(t.c_str());
      if (failedPath) *failedPath = file.path;
      return false;
    }
    temporaries.push_back(temporary);
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!RenameOver(temporaries[i], targets[i], error)) {
      for (std::size_t j = i + 1; j < files.size(); ++j) ::unlink(temporaries[j].c_str());
      if (failedPath) *failedPath = files[i].path;
      return false;
    }
  }
  return true;
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error) {
  return WriteFileAtomically(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()), error);
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string FindFileIgnoringCase(const std::string& directory, const std::string& name) {
  const std::string exact = JoinPath(directory, name);
  struct stat st {};
  if (::lstat(exact.c_str(), &st) == 0) return exact;
  DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
  if (!dir) return exact;
  std::string found;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string candidate = entry->d_name;
    if (::strcasecmp(candidate.c_str(), name.c_str()) == 0 && (found.empty() || candidate < found)) found = candidate;
  }
  ::closedir(dir);
  return found.empty() ? exact : JoinPath(directory, found);
}
