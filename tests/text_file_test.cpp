// The one writer of whole files: a new file and a replaced one, the old
// file's mode kept, links followed, and every refusal and failure leaving the
// old file, a planted link's target and the folder as they were.

#include "app/text_file.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

namespace sched {
namespace {

namespace fs = std::filesystem;

class TextFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("text_file_test_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  fs::path Path(const std::string& name) const { return folder_ / name; }

  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void Put(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
  }
  static mode_t Mode(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
  }
  // The names in the folder: no temporary file may stay behind.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  // The error of a write that must fail.
  static std::string Refusal(const fs::path& path, const std::string& text) {
    try {
      WriteTextFile(path, text);
    } catch (const FileError& error) {
      return error.what();
    }
    return "(written)";
  }

  fs::path folder_;
};

TEST_F(TextFile, WritesANewFileAndReplacesAnOldOneKeepingItsMode) {
  const mode_t oldMask = ::umask(022);
  const std::string bytes("a\0b\n\xff", 5);  // written as they are
  WriteTextFile(Path("new.bin"), bytes);
  EXPECT_EQ(Read(Path("new.bin")), bytes);
  EXPECT_EQ(Mode(Path("new.bin")), 0644u);  // 0666 less the umask

  Put(Path("kept.txt"), "old text that is longer than the new one\n");
  ASSERT_EQ(::chmod(Path("kept.txt").c_str(), 0640), 0);
  WriteTextFile(Path("kept.txt"), "new\n");
  EXPECT_EQ(Read(Path("kept.txt")), "new\n");
  EXPECT_EQ(Mode(Path("kept.txt")), 0640u);
  EXPECT_EQ(Names(), (std::set<std::string>{"new.bin", "kept.txt"}));

  // A name without a folder is a file of the working folder.
  const fs::path working = fs::current_path();
  fs::current_path(folder_);
  WriteTextFile("here.txt", "here\n");
  fs::current_path(working);
  EXPECT_EQ(Read(Path("here.txt")), "here\n");
  ::umask(oldMask);
}

TEST_F(TextFile, WritesTheFileALinkNamesAndTheLinkStays) {
  fs::create_directories(Path("real"));
  Put(Path("real/study.json"), "old\n");
  ASSERT_EQ(::chmod(Path("real/study.json").c_str(), 0600), 0);
  fs::create_symlink("real/study.json", Path("link.json"));
  WriteTextFile(Path("link.json"), "new\n");
  EXPECT_TRUE(fs::is_symlink(Path("link.json")));
  EXPECT_EQ(Read(Path("real/study.json")), "new\n");
  EXPECT_EQ(Mode(Path("real/study.json")), 0600u);
  EXPECT_EQ(Names(), (std::set<std::string>{"real", "link.json"}));
  EXPECT_EQ(fs::directory_iterator(Path("real"))->path().filename(), "study.json");
}

TEST_F(TextFile, APlantedLinkAtATemporaryNameIsNeverFollowed) {
  Put(Path("secret.txt"), "secret\n");
  // The names a writer might have used: FILE.tmp<PID>, and the writer's own
  // pattern without its random part.
  const std::string pid = std::to_string(::getpid());
  for (const std::string& name : {"out.json.tmp" + pid, std::string(".out.json.tmp"), std::string(".out.json..tmp")}) {
    fs::create_symlink(Path("secret.txt"), Path(name));
  }
  WriteTextFile(Path("out.json"), "instance\n");
  WriteTextFile(Path("out.json"), "instance again\n");
  EXPECT_EQ(Read(Path("secret.txt")), "secret\n");
  EXPECT_EQ(Read(Path("out.json")), "instance again\n");
  EXPECT_EQ(Names().size(), 5u);  // secret, the three links, out.json
}

TEST_F(TextFile, RefusalsLeaveEverythingAsItWas) {
  Put(Path("readonly.json"), "keep\n");
  ASSERT_EQ(::chmod(Path("readonly.json").c_str(), 0444), 0);
  fs::create_symlink("missing.json", Path("dangling.json"));
  fs::create_directories(Path("folder.json"));
  struct Case {
    std::string name;
    std::string error;
  };
  const Case cases[] = {
      {"readonly.json", ": cannot be written: Permission denied"},
      {"dangling.json", ": cannot be written: it is a link to a file that does not exist"},
      {"folder.json", ": cannot be written: it is not a regular file"},
      {"no-folder/x.json", ": cannot be written: No such file or directory"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Refusal(Path(c.name), "new\n"), Path(c.name).string() + c.error);
  }
  EXPECT_EQ(Read(Path("readonly.json")), "keep\n");
  EXPECT_EQ(Mode(Path("readonly.json")), 0444u);
  EXPECT_TRUE(fs::is_symlink(Path("dangling.json")));
  EXPECT_EQ(Names(), (std::set<std::string>{"readonly.json", "dangling.json", "folder.json"}));
  EXPECT_EQ(Refusal("", "x"), "a file without a name cannot be written");
  try {
    WriteTextFile(Path("readonly.json"), "new\n");
    ADD_FAILURE() << "a read-only file was written";
  } catch (const FileError& error) {
    EXPECT_EQ(error.Reason(), "Permission denied");  // for a front end that words the rest itself
  }
}

// In a child process: no file may grow past `bytes`, and a write past it
// fails with EFBIG in place of the signal.
void LimitFileSize(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{bytes, bytes};
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

// A full disk, made real by a file size limit: with SIGXFSZ ignored, the
// write past the limit fails with EFBIG as it would with ENOSPC.
TEST_F(TextFile, AFailedWriteKeepsTheOldFileAndRemovesTheTemporaryOne) {
  const std::string old = "old content\n";
  Put(Path("full.json"), old);
  const std::string big(64 * 1024, 'x');
  EXPECT_EXIT(
      {
        LimitFileSize(4096);
        std::cerr << Refusal(Path("full.json"), big);
        std::cerr.flush();
        ::_exit(0);  // the child runs no exit handlers
      },
      ::testing::ExitedWithCode(0), "full\\.json: cannot be written: File too large");
  EXPECT_EQ(Read(Path("full.json")), old);
  EXPECT_EQ(Names(), std::set<std::string>{"full.json"});
}

}  // namespace
}  // namespace sched
