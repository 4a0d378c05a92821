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
#include <thread>
#include <utility>
#include <vector>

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

// A file with this content and mode in a locked folder: the unprivileged user can only write it in place.
std::string FileInLockedFolder(const TempFolder& folder, const std::string& content, mode_t mode = 0666) {
    const std::string locked = LockedFolder(folder), path = locked + "/ParamGrid.txt";
    WriteBytes(path, content);
    chmod(path.c_str(), mode);
    chmod(locked.c_str(), 0555);
    return path;
}

ino_t InodeOf(const std::string& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_ino;
}

// Whether the file holds exactly `expected`; a mismatch tells its size and beginning rather than all of it.
::testing::AssertionResult Holds(const std::string& path, const std::string& expected) {
    const std::string got = TempFolder::Read(path);
    if (got == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << path << " holds " << got.size() << " bytes beginning \"" << got.substr(0, 40) << "\"";
}

long EntriesIn(const std::filesystem::path& folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

// Bytes that show whether any part went missing or out of order.
std::string Numbered(size_t size) {
    std::string bytes;
    for (size_t line = 0; bytes.size() < size; ++line)
        bytes += std::to_string(line) + "\t1.5\r\n";
    bytes.resize(size);
    return bytes;
}

// Plays a system that fails the n-th call through the seam, counted from 1, and only that one: a write then
// puts half its bytes down and reports a full disk, an fsync or ftruncate reports an I/O error. A forked
// child inherits the count.
int callsUntilFailure = 0;

bool ThisCallFails() {
    return --callsUntilFailure == 0;
}

ssize_t WriteOrFillTheDisk(int fd, const void* data, size_t size) {
    if (!ThisCallFails()) return ::write(fd, data, size);
    [[maybe_unused]] const ssize_t putDown = ::write(fd, data, size / 2);
    errno = ENOSPC;
    return -1;
}

int FsyncOrFail(int fd) {
    if (!ThisCallFails()) return ::fsync(fd);
    errno = EIO;
    return -1;
}

int FtruncateOrFail(int fd, off_t length) {
    if (!ThisCallFails()) return ::ftruncate(fd, length);
    errno = EIO;
    return -1;
}

WriteSystemCalls FailingAt(int call) {
    callsUntilFailure = call;
    return {WriteOrFillTheDisk, FsyncOrFail, FtruncateOrFail};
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
    EXPECT_EQ(EntriesIn(folder.Path()), 1);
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

TEST(WholeFile, KeepsTheOwnerAndGroupOfAFileItReplaces) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    constexpr uid_t kNobody = 65534;
    TempFolder folder;
    const std::string path = folder.File("owned.txt");
    WriteBytes(path, "old");
    ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
    chmod(path.c_str(), 0664);
    WriteWholeFile(path, "new");
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, kNobody);
    EXPECT_EQ(info.st_gid, kNobody);
    EXPECT_EQ(info.st_mode & 07777, 0664u);
    EXPECT_EQ(TempFolder::Read(path), "new");
}

TEST(WholeFile, SavesUnderTheLongestNameTheFolderAllows) {
    std::string name;
    for (int i = 0; i < 124; ++i)
        name += "Ж";
    name += ".eps";
    ASSERT_EQ(name.size(), 252u);
    TempFolder folder;
    const std::string path = folder.File(name);
    // Once new, once replacing.
    for (const char* content : {"first", "second"}) {
        EXPECT_EQ(OutcomeOf([&] { WriteWholeFile(path, content); }), "no error");
        EXPECT_EQ(TempFolder::Read(path), content);
    }
    EXPECT_EQ(EntriesIn(folder.Path()), 1);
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

TEST(WholeFile, ALinkToAFileNotThereYetMakesThatFileAndStaysALink) {
    TempFolder folder;
    const std::filesystem::path jobs = folder.Path() / "jobs", cnc = folder.Path() / "cnc";
    std::filesystem::create_directory(jobs);
    std::filesystem::create_directory(cnc);
    struct Case {
        std::vector<std::pair<std::string, std::string>> links; // name in jobs, what it points to
        std::filesystem::path made;
    };
    const Case cases[] = {
        // A relative link is read from the link's folder, not from the current one.
        {{{"relative.dxf", "../cnc/relative.dxf"}}, cnc / "relative.dxf"},
        {{{"absolute.dxf", (cnc / "absolute.dxf").string()}}, cnc / "absolute.dxf"},
        {{{"chain.dxf", "next.dxf"}, {"next.dxf", "../cnc/chain.dxf"}}, cnc / "chain.dxf"},
    };
    for (const Case& c : cases) {
        for (const auto& [name, to] : c.links)
            std::filesystem::create_symlink(to, jobs / name);
        const std::string saved = (jobs / c.links.front().first).string();
        EXPECT_EQ(OutcomeOf([&] { WriteWholeFile(saved, "made"); }), "no error") << saved;
        EXPECT_EQ(TempFolder::Read(c.made.string()), "made") << saved;
        for (const auto& link : c.links)
            EXPECT_TRUE(std::filesystem::is_symlink(jobs / link.first)) << link.first;
    }
    EXPECT_EQ(EntriesIn(cnc), 3);
}

TEST(WholeFile, ALinkThatLeadsNowhereNamesThePathGiven) {
    TempFolder folder;
    const std::string intoNothing = folder.File("job.dxf"), loop = folder.File("loop.dxf");
    std::filesystem::create_symlink(folder.Path() / "missing" / "job.dxf", intoNothing);
    std::filesystem::create_symlink("loop.dxf", loop);
    EXPECT_EQ(OutcomeOf([&] { WriteWholeFile(intoNothing, "x"); }),
              "Cannot create file \"" + intoNothing + "\". No such file or directory");
    EXPECT_EQ(OutcomeOf([&] { WriteWholeFile(loop, "x"); }),
              "Cannot create file \"" + loop + "\". Too many levels of symbolic links");
    EXPECT_TRUE(std::filesystem::is_symlink(intoNothing));
    EXPECT_TRUE(std::filesystem::is_symlink(loop));
    EXPECT_EQ(EntriesIn(folder.Path()), 2);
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
    const std::string path = FileInLockedFolder(folder, "the previous, longer content\r\n");
    const ino_t inode = InodeOf(path);
    EXPECT_TRUE(PassesAsUnprivilegedUser(
        [&] { return Same(OutcomeOf([&] { WriteWholeFile(path, "new\r\n"); }), "no error"); }));
    EXPECT_EQ(TempFolder::Read(path), "new\r\n");
    EXPECT_EQ(InodeOf(path), inode);
    struct stat after;
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0666u);
    EXPECT_EQ(EntriesIn(folder.File("locked")), 1);
}

TEST(WholeFile, AFailureInPlacePutsTheOldBytesBack) {
    const std::string old = "the old content\r\n", longer = Numbered(40000), shorter = "new";
    // A longer content reserves its tail past the old end first (call 1), then writes the head (2), cuts
    // to length (3) and syncs (4); a shorter one starts with the head.
    struct Case {
        std::string_view bytes;
        int failingCall;
        const char* step;
    };
    const Case cases[] = {
        {longer, 1, "reserving the tail"},    {longer, 2, "writing the head"},
        {longer, 3, "cutting to length"},     {longer, 4, "fsync"},
        {shorter, 1, "writing a short head"}, {shorter, 2, "cutting a short content"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string path = FileInLockedFolder(folder, old);
        const ino_t inode = InodeOf(path);
        const WriteSystemCalls calls = FailingAt(c.failingCall);
        EXPECT_TRUE(PassesAsUnprivilegedUser([&] {
            return Same(OutcomeOf([&] { WriteWholeFile(path, c.bytes, calls); }), "Stream write error");
        })) << c.step;
        EXPECT_TRUE(Holds(path, old)) << c.step;
        EXPECT_EQ(InodeOf(path), inode) << c.step;
    }
}

TEST(WholeFile, InARefusedFolderAFileThatCannotBeReadBackIsRefusedUntouched) {
    // Its old bytes could not be put back should the write fail part-way.
    TempFolder folder;
    const std::string path = FileInLockedFolder(folder, "keep me", 0222);
    EXPECT_TRUE(PassesAsUnprivilegedUser([&] {
        return Same(OutcomeOf([&] { WriteWholeFile(path, "x"); }),
                    "Cannot create file \"" + path + "\". Permission denied");
    }));
    chmod(path.c_str(), 0644); // so that a test run by the file's own user can look
    EXPECT_EQ(TempFolder::Read(path), "keep me");
}

TEST(WholeFile, AnotherUsersFileInAStickyFolderGetsItsContentReplacedInPlace) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may make a shared folder with a file of another user";
    TempFolder folder;
    LetEveryoneIn(folder);
    const std::string shared = folder.File("shared"), path = shared + "/ParamGrid.txt";
    std::filesystem::create_directory(shared);
    chmod(shared.c_str(), 01777);
    WriteBytes(path, "the previous, longer content\r\n");
    chmod(path.c_str(), 0666);
    const ino_t inode = InodeOf(path);
    EXPECT_TRUE(PassesAsUnprivilegedUser(
        [&] { return Same(OutcomeOf([&] { WriteWholeFile(path, "new\r\n"); }), "no error"); }));
    EXPECT_TRUE(Holds(path, "new\r\n"));
    EXPECT_EQ(InodeOf(path), inode);
    EXPECT_EQ(EntriesIn(shared), 1);

    // The same route failing part-way: the new file's write (call 1) and fsync (2), the refused rename,
    // the tail (3), the head (4).
    const WriteSystemCalls failingHead = FailingAt(4);
    EXPECT_TRUE(PassesAsUnprivilegedUser([&] {
        return Same(OutcomeOf([&] { WriteWholeFile(path, Numbered(40000), failingHead); }),
                    "Stream write error");
    }));
    EXPECT_TRUE(Holds(path, "new\r\n"));
    EXPECT_EQ(EntriesIn(shared), 1);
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

TEST(WholeFile, AFailedWriteOrSyncLeavesThePreviousFileIntact) {
    // The calls a replacement by rename makes: the write of the new file (1), its fsync (2).
    struct Case {
        int failingCall;
        const char* step;
    };
    for (const Case& c : {Case{1, "full disk"}, Case{2, "fsync of the new file"}}) {
        TempFolder folder;
        const std::string path = folder.File("full.eps");
        WriteBytes(path, "previous\r\n");
        EXPECT_EQ(
            OutcomeOf([&] { WriteWholeFile(path, std::string(100000, 'x'), FailingAt(c.failingCall)); }),
            "Stream write error")
            << c.step;
        EXPECT_EQ(TempFolder::Read(path), "previous\r\n") << c.step;
        EXPECT_EQ(EntriesIn(folder.Path()), 1) << c.step;
    }
}

TEST(WholeFile, AFailedSyncOfTheFolderFailsTheWrite) {
    // The new name is in place but might not survive a power cut.
    TempFolder folder;
    const std::string path = folder.File("new.eps");
    EXPECT_EQ(OutcomeOf([&] { WriteWholeFile(path, "new", FailingAt(3)); }), "Stream write error");
    EXPECT_EQ(TempFolder::Read(path), "new");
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

TEST(WholeFile, APipeGetsAllOfALongContent) {
    // More than a pipe holds at once: the write has to wait for the reader.
    TempFolder folder;
    const std::string pipe = folder.File("pipe.eps"), bytes = Numbered(200 * 1024);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    fcntl(reader, F_SETFL, 0);
    // Held until the save is over, so that the reader cannot see the end before the save began.
    const int holder = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(holder, 0);
    std::string got;
    std::thread drain([&] {
        char buffer[4096];
        for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;)
            got.append(buffer, static_cast<size_t>(n));
    });
    EXPECT_EQ(OutcomeOf([&] { WriteWholeFile(pipe, bytes); }), "no error");
    close(holder);
    drain.join();
    close(reader);
    EXPECT_EQ(got.size(), bytes.size());
    EXPECT_TRUE(got == bytes);
}

TEST(WholeFile, APipeWhoseReaderGoesAwayFailsTheWriteAndNothingElse) {
    // The reader takes a little and quits: the save fails, and the program (here the test) goes on.
    TempFolder folder;
    const std::string pipe = folder.File("pipe.eps");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    fcntl(reader, F_SETFL, 0);
    std::thread quitter([&] {
        char buffer[4096];
        // Until the save opens the pipe, reading finds its end at once.
        while (read(reader, buffer, sizeof buffer) <= 0)
            std::this_thread::yield();
        close(reader);
    });
    EXPECT_EQ(OutcomeOf([&] { WriteWholeFile(pipe, Numbered(200 * 1024)); }), "Stream write error");
    quitter.join();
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
