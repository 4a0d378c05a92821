#include "platform/TextFile.h"
#include "ScratchFolder.h"
#include "platform/PlatformError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace velmora {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const PlatformError& e) {
        return e.what();
    }
    return "no error";
}

TEST(WholeFile, WritesExactlyTheBytesAndReplacesAWholeFile) {
    ScratchFolder folder;
    const std::string path = folder / "a.eps";
    WriteWholeFile(path, "first\r\nsecond\r\n");
    EXPECT_EQ(ReadWholeFile(path), "first\r\nsecond\r\n");
    WriteWholeFile(path, "x\r\n");
    EXPECT_EQ(ReadWholeFile(path), "x\r\n");
    WriteWholeFile(path, std::string("\0\xff", 2));
    EXPECT_EQ(ReadWholeFile(path), std::string("\0\xff", 2));
    // Nothing is left beside the file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(WholeFile, KeepsTheModeOfAFileItReplaces) {
    ScratchFolder folder;
    const std::string path = folder / "keep.txt";
    WriteBytes(path, "old");
    chmod(path.c_str(), 0640);
    WriteWholeFile(path, "new");
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(WholeFile, WritesThroughASymbolicLink) {
    ScratchFolder folder;
    const std::string target = folder / "target.dxf", link = folder / "link.dxf";
    WriteBytes(target, "old");
    std::filesystem::create_symlink(target, link);
    WriteWholeFile(link, "new");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(target), "new");
}

TEST(WholeFile, CannotCreateNamesTheFullPathAndTheReason) {
    ScratchFolder folder;
    testing::InsideFolder inside(folder.path());
    const std::string full = (folder.path() / "gone" / "x.dxf").string();
    EXPECT_EQ(ErrorOf([] { WriteWholeFile("gone/x.dxf", "x"); }),
              "Cannot create file \"" + full + "\". No such file or directory");
    WriteBytes("plain", "");
    EXPECT_EQ(ErrorOf([] { WriteWholeFile("plain/x.dxf", "x"); }),
              "Cannot create file \"" + (folder.path() / "plain" / "x.dxf").string() + "\". Not a directory");
    std::filesystem::create_directory("folder.dxf");
    EXPECT_EQ(ErrorOf([] { WriteWholeFile("folder.dxf", "x"); }),
              "Cannot create file \"" + (folder.path() / "folder.dxf").string() + "\". Is a directory");
}

TEST(WholeFile, ARemovedFolderFailsTheWrite) {
    // The folder the user chose went away before the save: the error names the file.
    ScratchFolder folder;
    const std::string path = folder / "x.dxf";
    std::filesystem::remove(folder.path());
    EXPECT_EQ(ErrorOf([&] { WriteWholeFile(path, "x"); }),
              "Cannot create file \"" + path + "\". No such file or directory");
}

TEST(WholeFile, ARefusedFolderFailsTheWrite) {
    ScratchFolder folder;
    const std::string sub = folder / "locked";
    std::filesystem::create_directory(sub);
    chmod(sub.c_str(), 0555);
    if (access(sub.c_str(), W_OK) == 0) GTEST_SKIP() << "this user writes into any folder";
    EXPECT_EQ(ErrorOf([&] { WriteWholeFile(sub + "/x.dxf", "x"); }),
              "Cannot create file \"" + sub + "/x.dxf\". Permission denied");
    chmod(sub.c_str(), 0755);
}

TEST(WholeFile, RefusesAReadOnlyFileAndLeavesIt) {
    // Also as root, who could otherwise rename over it.
    ScratchFolder folder;
    const std::string path = folder / "ro.txt";
    WriteBytes(path, "keep me");
    chmod(path.c_str(), 0444);
    EXPECT_EQ(ErrorOf([&] { WriteWholeFile(path, "x"); }),
              "Cannot create file \"" + path + "\". Permission denied");
    EXPECT_EQ(ReadBytes(path), "keep me");
}

ssize_t WriteHalfThenDiskFull(int fd, const void* data, size_t size) {
    static bool firstCall = true;
    if (firstCall && size > 1) {
        firstCall = false;
        return ::write(fd, data, size / 2);
    }
    firstCall = true;
    errno = ENOSPC;
    return -1;
}

TEST(WholeFile, AFullDiskLeavesThePreviousFileIntact) {
    ScratchFolder folder;
    const std::string path = folder / "full.eps";
    WriteBytes(path, "previous\r\n");
    WriteSystemCall original = ReplaceWriteSystemCall(WriteHalfThenDiskFull);
    const std::string error = ErrorOf([&] { WriteWholeFile(path, std::string(100000, 'x')); });
    ReplaceWriteSystemCall(original);
    EXPECT_EQ(error, "Stream write error");
    EXPECT_EQ(ReadBytes(path), "previous\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(WholeFile, ReadErrorsNameTheFullPathAndTheReason) {
    ScratchFolder folder;
    testing::InsideFolder inside(folder.path());
    EXPECT_EQ(ErrorOf([] { ReadWholeFile("missing.txt"); }), "Cannot open file \"" +
                                                                 (folder.path() / "missing.txt").string() +
                                                                 "\". No such file or directory");
    std::filesystem::create_directory("dir.txt");
    EXPECT_EQ(ErrorOf([] { ReadWholeFile("dir.txt"); }),
              "Cannot open file \"" + (folder.path() / "dir.txt").string() + "\". Is a directory");
}

TEST(WholeFile, ExistenceAndDeletion) {
    ScratchFolder folder;
    const std::string path = folder / "f.txt";
    EXPECT_FALSE(FileExists(path));
    EXPECT_FALSE(DeleteFileIfPresent(path));
    WriteBytes(path, "");
    EXPECT_TRUE(FileExists(path));
    EXPECT_FALSE(FileExists(folder.path().string()));
    EXPECT_TRUE(DeleteFileIfPresent(path));
    EXPECT_FALSE(FileExists(path));
}

} // namespace
} // namespace velmora
