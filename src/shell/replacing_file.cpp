#include "shell/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace {

constexpr int TemporaryNameTries = 100;

std::string FolderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

// In a folder with the sticky bit only the owner of a file or of the folder
// may rename over the file.
bool OnlyOwnersMayReplace(const std::string& folder, const struct stat& file) {
  struct stat folderStatus;
  if (stat(folder.c_str(), &folderStatus) != 0) return false;
  const uid_t user = geteuid();
  return (folderStatus.st_mode & S_ISVTX) != 0 && file.st_uid != user &&
         folderStatus.st_uid != user;
}

// A new file of a name no other file has, in the folder; its permissions are
// what the umask leaves of read and write for all, as for any new file.
// -1 with errno set when none can be made.
int CreateTemporary(const std::string& folder, std::string& name) {
  static unsigned serial = 0;
  for (int i = 0; i < TemporaryNameTries; i++) {
    name = folder + "/.kestavon-" + std::to_string(getpid()) + "-" + std::to_string(serial++);
    const int descriptor =
        open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor >= 0) return descriptor;
    if (errno != EEXIST) break;
  }
  const int error = errno;
  name.clear();
  errno = error;
  return -1;
}

}  // namespace

bool ReplacingFile::Open(const char* path, const char* mode) {
  Abandon();
  path_ = path;
  const std::string folder = FolderOf(path_);
  bool replace = false;
  bool keepPermissions = false;
  struct stat old;
  if (lstat(path, &old) == 0) {
    if (S_ISREG(old.st_mode) && !OnlyOwnersMayReplace(folder, old)) {
      // A file that may not be written is not replaced either.
      const int probe = open(path, O_WRONLY | O_CLOEXEC);
      if (probe < 0) return false;
      close(probe);
      replace = true;
      keepPermissions = true;
    }
  } else {
    replace = errno == ENOENT && path[0] != '\0';
  }
  if (replace) {
    const int descriptor = CreateTemporary(folder, temporary_);
    if (descriptor >= 0) {
      // The new contents keep the permissions the old file had.
      if (keepPermissions) fchmod(descriptor, old.st_mode & 0777);
      stream_ = fdopen(descriptor, mode);
      if (stream_ != nullptr) return true;
      close(descriptor);
      Abandon();
      return false;
    }
    // A full folder would not take the old file's new contents either.
    if (errno == ENOSPC || errno == EDQUOT) return false;
  }
  stream_ = std::fopen(path, mode);
  return stream_ != nullptr;
}

bool ReplacingFile::Commit() {
  if (stream_ == nullptr) return false;
  const bool written = std::ferror(stream_) == 0;
  const bool closed = std::fclose(stream_) == 0;
  stream_ = nullptr;
  if (temporary_.empty()) return written && closed;
  const bool placed =
      written && closed && std::rename(temporary_.c_str(), path_.c_str()) == 0;
  if (!placed) std::remove(temporary_.c_str());
  temporary_.clear();
  return placed;
}

void ReplacingFile::Abandon() {
  if (stream_ != nullptr) std::fclose(stream_);
  stream_ = nullptr;
  if (!temporary_.empty()) std::remove(temporary_.c_str());
  temporary_.clear();
}
