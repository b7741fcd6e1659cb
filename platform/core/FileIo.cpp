#include "platform/core/FileIo.h"

#include <fcntl.h>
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
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    if (error) *error = "read error";
    return std::nullopt;
  }
  return bytes;
}

namespace {
// Writes the bytes into a new temporary file beside `path`, flushed and with
// the permissions of the file it is to replace.  Returns the temporary
// file's name, or an empty string on failure (nothing is left behind).
std::string WriteTemporary(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
  std::string dir = ".";
  const auto slash = path.find_last_of('/');
  if (slash != std::string::npos) dir = slash == 0 ? "/" : path.substr(0, slash);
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
  const std::string temporary = WriteTemporary(path, bytes, error);
  return !temporary.empty() && RenameOver(temporary, path, error);
}

bool WriteFilesAtomically(const std::vector<FileContents>& files, std::string* error, std::string* failedPath) {
  // A folder in the way would only fail at its rename, after the others.
  for (const auto& file : files) {
    struct stat st {};
    if (::stat(file.path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      if (error) *error = std::strerror(EISDIR);
      if (failedPath) *failedPath = file.path;
      return false;
    }
  }
  std::vector<std::string> temporaries;
  for (const auto& file : files) {
    const std::string temporary = WriteTemporary(file.path, file.bytes, error);
    if (temporary.empty()) {
      for (const auto& t : temporaries) ::unlink(t.c_str());
      if (failedPath) *failedPath = file.path;
      return false;
    }
    temporaries.push_back(temporary);
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!RenameOver(temporaries[i], files[i].path, error)) {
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
