#include "platform/InPlaceWrite.h"
#include "WholeFileFixtures.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/wait.h>

namespace velmora {
namespace {

using namespace testing;

TEST(WholeFileInPlace, InARefusedFolderAWritableFileGetsItsContentReplacedInPlace) {
    TempFolder folder;
    const std::string path = FileInLockedFolder(folder, "the previous, longer content\r\n");
    const ino_t inode = InodeOf(path);
    EXPECT_TRUE(PassesAsUnprivilegedUser(
        [&] { return Same(OutcomeOf([&] { WriteWholeFile(path, "new\r\n"); }), "no error"); }));
    EXPECT_EQ(TempFolder::Read(path), "new\r\n");
    EXPECT_EQ(InodeOf(path), inode);
    EXPECT_EQ(StatOf(path).st_mode & 07777, 0666u);
    EXPECT_EQ(EntriesIn(folder.File("locked")), 1);
}

TEST(WholeFileInPlace, AFailureInPlacePutsTheOldBytesBack) {
    // Larger than one read, so that all of it must be read back to be put back.
    const std::string old = Numbered(150000), longer(400000, 'L'), shorter = "new";
    // A longer content writes its tail past the old end first (call 1), then the head (2), cuts to length
    // (3) and syncs (4); a shorter one starts with the head.
    struct Case {
        std::string_view bytes;
        int failingCall;
        const char* step;
    };
    const Case cases[] = {
        {longer, 1, "writing the tail"},      {longer, 2, "writing the head"},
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

// Writes keep failing from the head on (the tail is the first), the restore's own included: the file is
// still cut back to the old length, never left as the old content with the new tail after it.
TEST(WholeFileInPlace, ARestoreThatFailsStillCutsTheFileBackToItsOldLength) {
    const std::string old = Numbered(1000);
    TempFolder folder;
    const std::string path = FileInLockedFolder(folder, old);
    WriteSystemCalls calls = FailingAt(2, true);
    calls.fsync = ::fsync;
    calls.ftruncate = ::ftruncate;
    EXPECT_TRUE(PassesAsUnprivilegedUser([&] {
        return Same(OutcomeOf([&] { WriteWholeFile(path, Numbered(5000), calls); }), "Stream write error");
    }));
    EXPECT_EQ(std::filesystem::file_size(path), old.size());
}

TEST(WholeFileInPlace, InARefusedFolderAFileThatCannotBeReadBackIsRefusedUntouched) {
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

TEST(WholeFileInPlace, RefusesAReadOnlyFileAndLeavesIt) {
    // Root could rename over it, and a user's own read-only file in their own folder is no file to make
    // anew: both are refused.
    TempFolder folder;
    LetEveryoneIn(folder);
    const std::string own = folder.File("own"), path = own + "/ro.txt";
    std::filesystem::create_directory(own);
    WriteBytes(path, "keep me");
    chmod(path.c_str(), 0444);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(own.c_str(), kNobody, kNogroup), 0);
        ASSERT_EQ(chown(path.c_str(), kNobody, kNogroup), 0);
    }
    const std::string refused = "Cannot create file \"" + path + "\". Permission denied";
    EXPECT_EQ(OutcomeOf([&] { WriteWholeFile(path, "x"); }), refused);
    EXPECT_TRUE(PassesAsUnprivilegedUser(
        [&] { return Same(OutcomeOf([&] { WriteWholeFile(path, "x"); }), refused); }));
    EXPECT_EQ(TempFolder::Read(path), "keep me");
    EXPECT_EQ(EntriesIn(own), 1);
}

// What a rename would break: another name of the same file, a file mounted on its own name. The content is
// replaced in the file itself, which stays the same file.
TEST(WholeFileInPlace, AFileWithOtherLinksOrMountedOnItsNameIsWrittenInPlace) {
    TempFolder folder;
    const std::string a = folder.File("a.dxf"), b = folder.File("b.dxf");
    WriteBytes(a, "the old content");
    ASSERT_EQ(link(a.c_str(), b.c_str()), 0);
    const ino_t inode = InodeOf(a);
    EXPECT_EQ(OutcomeOf([&] { WriteWholeFile(a, "new"); }), "no error");
    EXPECT_EQ(TempFolder::Read(b), "new");
    EXPECT_EQ(InodeOf(a), inode);
    EXPECT_EQ(StatOf(a).st_nlink, 2u);

    // A mount refuses a rename over its mount point with EBUSY.
    WriteSystemCalls mounted;
    mounted.renameat = [](int, const char*, int, const char*) {
        errno = EBUSY;
        return -1;
    };
    const std::string c = folder.File("c.dxf");
    WriteBytes(c, "the old content");
    EXPECT_EQ(OutcomeOf([&] { WriteWholeFile(c, "new", mounted); }), "no error");
    EXPECT_EQ(TempFolder::Read(c), "new");
    EXPECT_EQ(EntriesIn(folder.Path()), 3);
}

// A file opened by name but no longer named anywhere (/dev/fd/N of a deleted file) gets the content
// itself; no file is made for it.
TEST(WholeFileInPlace, ADeletedFileStillOpenGetsTheContentItself) {
    TempFolder folder;
    const std::string path = folder.File("deleted.dxf");
    WriteBytes(path, "the old content");
    const int fd = open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    std::filesystem::remove(path);
    EXPECT_EQ(OutcomeOf([&] { WriteWholeFile("/dev/fd/" + std::to_string(fd), "new"); }), "no error");
    char got[32] = {};
    EXPECT_EQ(pread(fd, got, sizeof got, 0), 3);
    EXPECT_STREQ(got, "new");
    close(fd);
    EXPECT_TRUE(folder.IsEmpty());
}

TEST(WholeFileInPlace, AnotherUsersFileGetsItsContentReplacedInPlace) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may make a shared folder with a file of another user";
    // In a setgid group folder and in a sticky one: the new file would be the saver's and the other user
    // could no longer write it, or the folder refuses the rename. Either is known before a new file is
    // written.
    for (mode_t shared : {mode_t{02777}, mode_t{01777}}) {
        SCOPED_TRACE(shared);
        TempFolder folder;
        LetEveryoneIn(folder);
        const std::string holder = folder.File("shared"), path = holder + "/p.dxf";
        std::filesystem::create_directory(holder);
        ASSERT_EQ(chown(holder.c_str(), 0, kUsers), 0);
        chmod(holder.c_str(), shared);
        WriteBytes(path, "the previous, longer content\r\n");
        ASSERT_EQ(chown(path.c_str(), 1, kNogroup), 0); // daemon's
        chmod(path.c_str(), 0666);
        const ino_t inode = InodeOf(path);
        // Every write goes into the file itself: the first one is its tail.
        const WriteSystemCalls failingTail = FailingAt(1);
        EXPECT_TRUE(PassesAsUnprivilegedUser([&] {
            return Same(OutcomeOf([&] { WriteWholeFile(path, Numbered(40000), failingTail); }),
                        "Stream write error") &
                   Same(OutcomeOf([&] { WriteWholeFile(path, "new\r\n"); }), "no error");
        }));
        EXPECT_TRUE(Holds(path, "new\r\n"));
        EXPECT_EQ(InodeOf(path), inode);
        EXPECT_EQ(StatOf(path).st_uid, 1u);
        EXPECT_EQ(StatOf(path).st_gid, kNogroup);
        EXPECT_EQ(EntriesIn(holder), 1);
    }
}

// Two saves of one file at once, such as two closes of the program: the one that comes second waits for
// the first and its content is what stays, whole.
TEST(WholeFileInPlace, OfTwoSavesAtOnceTheLastOnesContentStaysWhole) {
    TempFolder folder;
    const std::string path = folder.File("ParamGrid.txt");
    WriteBytes(path, std::string(150000, 'o'));
    // Another link keeps both saves in place.
    ASSERT_EQ(link(path.c_str(), folder.File("other.txt").c_str()), 0);
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        static int tellWhenStarted;
        tellWhenStarted = started[1];
        WriteSystemCalls slow;
        slow.write = [](int fd, const void* data, size_t size) -> ssize_t {
            // One slow piece at a time, the first of them announced.
            if (tellWhenStarted >= 0) {
                [[maybe_unused]] const ssize_t told = ::write(std::exchange(tellWhenStarted, -1), "s", 1);
            }
            usleep(2000);
            return ::write(fd, data, std::min<size_t>(size, 4096));
        };
        WriteWholeFile(path, std::string(100000, 'A'), slow);
        _exit(0);
    }
    char started_byte;
    ASSERT_EQ(read(started[0], &started_byte, 1), 1);
    EXPECT_EQ(OutcomeOf([&] { WriteWholeFile(path, std::string(50000, 'B')); }), "no error");
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(Holds(path, std::string(50000, 'B')));
    close(started[0]);
    close(started[1]);
}

} // namespace
} // namespace velmora
