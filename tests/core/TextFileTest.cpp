#include "platform/TextFile.h"
#include "ConversionError.h"
#include "FileFixtures.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace velmora {
namespace {

using testing::ErrorOf;
using testing::TempFolder;
using testing::WriteBytes;

TEST(WholeFile, WritesExactlyTheBytesAndReplacesAWholeFile) {
    TempFolder folder;
    const std::string path = folder.File("a.eps");
    WriteWholeFile(path, "first\r\nsecond\r\n");
    EXPECT_EQ(ReadWholeFile(path), "first\r\nsecond\r\n");
    WriteWholeFile(path, "x\r\n");
    EXPECT_EQ(ReadWholeFile(path), "x\r\n");
    WriteWholeFile(path, std::string("\0\xff", 2));
    EXPECT_EQ(ReadWholeFile(path), std::string("\0\xff", 2));
    // Nothing is left beside the file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(WholeFile, KeepsTheModeOfAFileItReplaces) {
    TempFolder folder;
    const std::string path = folder.File("keep.txt");
    WriteBytes(path, "old");
    chmod(path.c_str(), 0640);
    WriteWholeFile(path, "new");
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(WholeFile, WritesThroughASymbolicLink) {
    TempFolder folder;
    const std::string target = folder.File("target.dxf"), link = folder.File("link.dxf");
    WriteBytes(target, "old");
    std::filesystem::create_symlink(target, link);
    WriteWholeFile(link, "new");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(TempFolder::Read(target), "new");
}

TEST(WholeFile, CannotCreateNamesTheFullPathAndTheReason) {
    TempFolder folder;
    testing::InsideFolder inside(folder.Path());
    const std::string full = (folder.Path() / "gone" / "x.dxf").string();
    EXPECT_EQ(ErrorOf([] { WriteWholeFile("gone/x.dxf", "x"); }),
              "Cannot create file \"" + full + "\". No such file or directory");
    WriteBytes("plain", "");
    EXPECT_EQ(ErrorOf([] { WriteWholeFile("plain/x.dxf", "x"); }),
              "Cannot create file \"" + (folder.Path() / "plain" / "x.dxf").string() + "\". Not a directory");
    std::filesystem::create_directory("folder.dxf");
    EXPECT_EQ(ErrorOf([] { WriteWholeFile("folder.dxf", "x"); }),
              "Cannot create file \"" + (folder.Path() / "folder.dxf").string() + "\". Is a directory");
}

TEST(WholeFile, ARemovedFolderFailsTheWrite) {
    // The folder the user chose went away before the save: the error names the file.
    TempFolder folder;
    const std::string path = folder.File("x.dxf");
    std::filesystem::remove(folder.Path());
    EXPECT_EQ(ErrorOf([&] { WriteWholeFile(path, "x"); }),
              "Cannot create file \"" + path + "\". No such file or directory");
}

TEST(WholeFile, ARefusedFolderFailsTheWrite) {
    TempFolder folder;
    const std::string sub = folder.File("locked");
    std::filesystem::create_directory(sub);
    chmod(sub.c_str(), 0555);
    if (access(sub.c_str(), W_OK) == 0) GTEST_SKIP() << "this user writes into any folder";
    EXPECT_EQ(ErrorOf([&] { WriteWholeFile(sub + "/x.dxf", "x"); }),
              "Cannot create file \"" + sub + "/x.dxf\". Permission denied");
    chmod(sub.c_str(), 0755);
}

TEST(WholeFile, RefusesAReadOnlyFileAndLeavesIt) {
    // Also as root, who could otherwise rename over it.
    TempFolder folder;
    const std::string path = folder.File("ro.txt");
    WriteBytes(path, "keep me");
    chmod(path.c_str(), 0444);
    EXPECT_EQ(ErrorOf([&] { WriteWholeFile(path, "x"); }),
              "Cannot create file \"" + path + "\". Permission denied");
    EXPECT_EQ(TempFolder::Read(path), "keep me");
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
    TempFolder folder;
    const std::string path = folder.File("full.eps");
    WriteBytes(path, "previous\r\n");
    WriteSystemCall original = ReplaceWriteSystemCall(WriteHalfThenDiskFull);
    const std::string error = ErrorOf([&] { WriteWholeFile(path, std::string(100000, 'x')); });
    ReplaceWriteSystemCall(original);
    EXPECT_EQ(error, "Stream write error");
    EXPECT_EQ(TempFolder::Read(path), "previous\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(WholeFile, ReadErrorsNameTheFullPathAndTheReason) {
    TempFolder folder;
    testing::InsideFolder inside(folder.Path());
    EXPECT_EQ(ErrorOf([] { ReadWholeFile("missing.txt"); }), "Cannot open file \"" +
                                                                 (folder.Path() / "missing.txt").string() +
                                                                 "\". No such file or directory");
    std::filesystem::create_directory("dir.txt");
    EXPECT_EQ(ErrorOf([] { ReadWholeFile("dir.txt"); }),
              "Cannot open file \"" + (folder.Path() / "dir.txt").string() + "\". Is a directory");
}

TEST(WholeFile, ExistenceAndDeletion) {
    TempFolder folder;
    const std::string path = folder.File("f.txt");
    EXPECT_FALSE(FileExists(path));
    EXPECT_FALSE(DeleteFileIfPresent(path));
    WriteBytes(path, "");
    EXPECT_TRUE(FileExists(path));
    EXPECT_FALSE(FileExists(folder.Path().string()));
    EXPECT_TRUE(DeleteFileIfPresent(path));
    EXPECT_FALSE(FileExists(path));
}

} // namespace
} // namespace velmora
