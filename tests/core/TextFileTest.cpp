#include "platform/TextFile.h"
#include "AsUnprivilegedUser.h"
#include "ConversionError.h"
#include "FileFixtures.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <sys/stat.h>

namespace velmora {
namespace {

using testing::OutcomeOf;
using testing::PassesAsUnprivilegedUser;
using testing::TempFolder;
using testing::WriteBytes;

// For checks in a child process, which reports nothing but its exit code.
bool Same(const std::string& got, const std::string& expected) {
    if (got != expected) std::cerr << "got: " << got << "\nexpected: " << expected << '\n';
    return got == expected;
}

// Lets the unprivileged user into the temp folder (root makes it for root alone).
void LetEveryoneIn(const TempFolder& folder) {
    chmod(folder.Path().c_str(), 0755);
}

// A folder the unprivileged user may enter and read but not write, inside a fresh temp folder.
std::string LockedFolder(const TempFolder& folder) {
    LetEveryoneIn(folder);
    const std::string locked = folder.File("locked");
    std::filesystem::create_directory(locked);
    return locked;
}

TEST(WholeFile, WritesExactlyTheBytesAndReplacesAWholeFile) {
    TempFolder folder;
    const std::string path = folder.File("a.eps");
    WriteWholeFile(path, "first\r\nsecond\r\n");
    EXPECT_EQ(ReadWholeFile(path, 100), "first\r\nsecond\r\n");
    WriteWholeFile(path, "x\r\n");
    EXPECT_EQ(ReadWholeFile(path, 100), "x\r\n");
    WriteWholeFile(path, std::string("\0\xff", 2));
    EXPECT_EQ(ReadWholeFile(path, 100), std::string("\0\xff", 2));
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
    EXPECT_EQ(OutcomeOf([] { WriteWholeFile("gone/x.dxf", "x"); }),
              "Cannot create file \"" + full + "\". No such file or directory");
    WriteBytes("plain", "");
    EXPECT_EQ(OutcomeOf([] { WriteWholeFile("plain/x.dxf", "x"); }),
              "Cannot create file \"" + (folder.Path() / "plain" / "x.dxf").string() + "\". Not a directory");
    std::filesystem::create_directory("folder.dxf");
    EXPECT_EQ(OutcomeOf([] { WriteWholeFile("folder.dxf", "x"); }),
              "Cannot create file \"" + (folder.Path() / "folder.dxf").string() + "\". Is a directory");
}

TEST(WholeFile, ARemovedFolderFailsTheWrite) {
    // The folder the user chose went away before the save: the error names the file.
    TempFolder folder;
    const std::string path = folder.File("x.dxf");
    std::filesystem::remove(folder.Path());
    EXPECT_EQ(OutcomeOf([&] { WriteWholeFile(path, "x"); }),
              "Cannot create file \"" + path + "\". No such file or directory");
}

TEST(WholeFile, ARefusedFolderFailsTheWrite) {
    TempFolder folder;
    const std::string locked = LockedFolder(folder);
    chmod(locked.c_str(), 0555);
    EXPECT_TRUE(PassesAsUnprivilegedUser([&] {
        return Same(OutcomeOf([&] { WriteWholeFile(locked + "/x.dxf", "x"); }),
                    "Cannot create file \"" + locked + "/x.dxf\". Permission denied");
    }));
    EXPECT_TRUE(std::filesystem::is_empty(locked));
}

TEST(WholeFile, InARefusedFolderAWritableFileGetsItsContentReplacedInPlace) {
    TempFolder folder;
    const std::string locked = LockedFolder(folder), path = locked + "/ParamGrid.txt";
    WriteBytes(path, "the previous, longer content\r\n");
    chmod(path.c_str(), 0666);
    chmod(locked.c_str(), 0555);
    struct stat before, after;
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    EXPECT_TRUE(PassesAsUnprivilegedUser(
        [&] { return Same(OutcomeOf([&] { WriteWholeFile(path, "new\r\n"); }), "no error"); }));
    EXPECT_EQ(TempFolder::Read(path), "new\r\n");
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & 07777, 0666u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(locked), {}), 1);
}

TEST(WholeFile, RefusesAReadOnlyFileAndLeavesIt) {
    // Also as root, who could otherwise rename over it.
    TempFolder folder;
    const std::string path = folder.File("ro.txt");
    WriteBytes(path, "keep me");
    chmod(path.c_str(), 0444);
    EXPECT_EQ(OutcomeOf([&] { WriteWholeFile(path, "x"); }),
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
    EXPECT_EQ(OutcomeOf([&] { WriteWholeFile(path, std::string(100000, 'x'), {WriteHalfThenDiskFull}); }),
              "Stream write error");
    EXPECT_EQ(TempFolder::Read(path), "previous\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(WholeFile, ADeviceOrAPipeIsWrittenIntoAndNeverReplaced) {
    TempFolder folder;
    const std::string full = folder.File("full.dxf"), null = folder.File("null.dxf");
    std::filesystem::create_symlink("/dev/full", full);
    std::filesystem::create_symlink("/dev/null", null);
    // As the unprivileged user, so that a fault here cannot replace the system's devices.
    LetEveryoneIn(folder);
    EXPECT_TRUE(PassesAsUnprivilegedUser([&] {
        return Same(OutcomeOf([&] { WriteWholeFile(full, "x"); }), "Stream write error") &
               Same(OutcomeOf([&] { WriteWholeFile(null, "x"); }), "no error");
    }));
    for (const char* device : {"/dev/full", "/dev/null"})
        EXPECT_TRUE(std::filesystem::is_character_file(device)) << device;
    EXPECT_TRUE(std::filesystem::is_symlink(full));

    // A pipe without a reader fails at once instead of hanging; one with a reader gets the bytes. Neither
    // becomes a regular file.
    const std::string pipe = folder.File("pipe.eps");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    EXPECT_EQ(OutcomeOf([&] { WriteWholeFile(pipe, "x"); }),
              "Cannot create file \"" + pipe + "\". No such device or address");
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(OutcomeOf([&] { WriteWholeFile(pipe, "through"); }), "no error");
    char got[16] = {};
    EXPECT_EQ(read(reader, got, sizeof got), 7);
    EXPECT_STREQ(got, "through");
    close(reader);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

TEST(WholeFile, ReadErrorsNameTheFullPathAndTheReason) {
    TempFolder folder;
    testing::InsideFolder inside(folder.Path());
    EXPECT_EQ(OutcomeOf([] { ReadWholeFile("missing.txt", 100); }),
              "Cannot open file \"" + (folder.Path() / "missing.txt").string() +
                  "\". No such file or directory");
    std::filesystem::create_directory("dir.txt");
    EXPECT_EQ(OutcomeOf([] { ReadWholeFile("dir.txt", 100); }),
              "Cannot open file \"" + (folder.Path() / "dir.txt").string() + "\". Is a directory");
}

TEST(WholeFile, ReadingRefusesWhatIsNoRegularFileOrIsLargerThanTheBound) {
    TempFolder folder;
    testing::InsideFolder inside(folder.Path());
    const std::string opening = "Cannot open file \"" + folder.Path().string() + "/";
    std::filesystem::create_symlink("/dev/zero", "zero.txt");
    ASSERT_EQ(mkfifo("pipe.txt", 0644), 0);
    WriteBytes("eleven.txt", "12345678901");
    WriteBytes("ten.txt", "1234567890");
    // Its size says 0, yet it holds more than ten bytes: the bound holds while reading, not only before.
    std::filesystem::create_symlink("/proc/self/maps", "growing.txt");
    struct Case {
        const char* file;
        std::string error;
    };
    const Case cases[] = {
        {"zero.txt", opening + "zero.txt\". Not a regular file"},
        {"pipe.txt", opening + "pipe.txt\". Not a regular file"},
        {"eleven.txt", opening + "eleven.txt\". The file is larger than 10 bytes"},
        {"growing.txt", opening + "growing.txt\". The file is larger than 10 bytes"},
        {"ten.txt", "no error"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OutcomeOf([&] { ReadWholeFile(c.file, 10); }), c.error) << c.file;
    EXPECT_EQ(ReadWholeFile("ten.txt", 10), "1234567890");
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
