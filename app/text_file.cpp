#include "app/text_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <random>
#include <string>
#include <system_error>

namespace sched {

namespace {

namespace fs = std::filesystem;

// The system's words for an error number (thread-safe, unlike strerror).
std::string Reason(int error) { return std::generic_category().message(error); }

[[noreturn]] void Fail(const fs::path& shown, const std::string& reason, FileProblem problem) {
  problem.file = shown.string();
  throw FileError(shown.string() + ": cannot be written: " + reason, reason, std::move(problem));
}

[[noreturn]] void Fail(const fs::path& shown, int error) {
  Fail(shown, Reason(error), FileProblem{.kind = FileProblem::Kind::cannotWrite, .systemError = error});
}

struct Target {
  fs::path path;           // the file that is replaced: the path, or the file its link names
  bool exists = false;
  struct stat status {};   // of the existing file
};

// Step 1 of text_file.h: the file to replace, or the refusal.
Target FindTarget(const fs::path& shown) {
  Target target{shown};
  struct stat link {};
  if (::lstat(shown.c_str(), &link) != 0) {
    if (errno != ENOENT) Fail(shown, errno);
    return target;  // a new file
  }
  target.exists = true;
  target.status = link;
  if (S_ISLNK(link.st_mode)) {
    char* real = ::realpath(shown.c_str(), nullptr);
    if (real == nullptr) {
      if (errno == ENOENT) {
        Fail(shown, "it is a link to a file that does not exist", FileProblem{.kind = FileProblem::Kind::brokenLink});
      }
      Fail(shown, errno);
    }
    target.path = real;
    std::free(real);
    if (::stat(target.path.c_str(), &target.status) != 0) Fail(shown, errno);
  }
  if (!S_ISREG(target.status.st_mode)) {
    const auto kind = S_ISDIR(target.status.st_mode) ? FileProblem::Kind::isFolder : FileProblem::Kind::notRegularFile;
    Fail(shown, "it is not a regular file", FileProblem{.kind = kind});
  }
  // A file without any write permission stays as it is, for root too.
  if ((target.status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) Fail(shown, EACCES);
  if (::access(target.path.c_str(), W_OK) != 0) Fail(shown, errno);
  return target;
}

// Twelve random letters and digits for the temporary file's name.
std::string RandomLetters() {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::array<unsigned char, 12> bytes{};
  if (::getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
    std::random_device device;
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(device());
  }
  std::string letters;
  for (const unsigned char byte : bytes) letters += kLetters[byte % (sizeof kLetters - 1)];
  return letters;
}

// The temporary file, removed unless it was renamed over the target.
class TemporaryFile {
 public:
  TemporaryFile(const fs::path& shown, const Target& target) : shown_(shown) {
    const fs::path folder = target.path.has_parent_path() ? target.path.parent_path() : fs::path(".");
    // 0600 until it takes the old file's mode; a new file: 0666 less the umask.
    const mode_t mode = target.exists ? S_IRUSR | S_IWUSR : 0666;
    for (int attempt = 0; fd_ < 0; ++attempt) {
      std::string name = ".";
      name += target.path.filename().string();
      name += '.';
      name += RandomLetters();
      name += ".tmp";
      path_ = folder / name;
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
      if (fd_ < 0 && (errno != EEXIST || attempt == 100)) {
        const int error = errno;
        path_.clear();
        Fail(shown_, error);
      }
    }
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Gives the file the existing target's owner (where allowed) and mode.
  void TakeOwnerAndMode(const Target& target) {
    if (target.exists) {
      // Owner first: changing it may clear set-id bits that the mode then restores.
      if (target.status.st_uid != ::geteuid() || target.status.st_gid != ::getegid()) {
        [[maybe_unused]] const int ignored = ::fchown(fd_, target.status.st_uid, target.status.st_gid);
      }
      if (::fchmod(fd_, target.status.st_mode & 07777) != 0) FailHere();
    }
  }

  // Writes the bytes; `sync`: flushes them to disk before the file is closed.
  void Write(std::string_view bytes, bool sync) {
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
      if (written < 0) {
        if (errno == EINTR) continue;
        FailHere();
      }
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (sync && ::fsync(fd_) != 0) FailHere();
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) FailHere();
  }

  void RenameOver(const fs::path& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) FailHere();
    path_.clear();
  }

 private:
  [[noreturn]] void FailHere() { Fail(shown_, errno); }

  fs::path shown_;
  fs::path path_;
  int fd_ = -1;
};

// Flushes the folder, so that the rename is on disk. The file is written
// already: a folder that cannot be flushed (some file systems refuse) is no
// failure of the write.
void SyncFolder(const fs::path& file) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void WriteTextFile(const std::filesystem::path& path, std::string_view bytes) {
  if (path.empty()) {
    throw FileError("a file without a name cannot be written", FileProblem{.kind = FileProblem::Kind::noName});
  }
  const Target target = FindTarget(path);
  TemporaryFile temporary(path, target);
  temporary.TakeOwnerAndMode(target);
  // As GLib's g_file_set_contents: the flushes guard an old file, which a
  // crash between the rename and the disk's catching up must not leave
  // empty; a new file has none, and a thousand generated instances need not
  // wait for a thousand flushes.
  temporary.Write(bytes, target.exists);
  temporary.RenameOver(target.path);
  if (target.exists) SyncFolder(target.path);
}

}  // namespace sched
