#include "platform/NewFile.h"
#include "WholeFileFixtures.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>

namespace velmora {
namespace {

using namespace testing;

// The umask decides, as for a plain create, also where the file is first made under a hidden name (FAT).
TEST(WholeFileNewFile, ANewFileIsMadeAsAPlainCreateMakesIt) {
    for (mode_t mask : {mode_t{022}, mode_t{002}, mode_t{077}}) {
        for (bool fat : {false, true}) {
            SCOPED_TRACE(std::to_string(mask) + (fat ? " on FAT" : ""));
            TempFolder folder;
            const std::string path = folder.File("new.dxf");
            const mode_t previous = umask(mask);
            const std::string outcome =
                OutcomeOf([&] { WriteWholeFile(path, "new", fat ? LikeFat() : WriteSystemCalls{}); });
            umask(previous);
            EXPECT_EQ(outcome, "no error");
            EXPECT_EQ(StatOf(path).st_mode & 07777, 0666 & ~mask);
            EXPECT_EQ(TempFolder::Read(path), "new");
            EXPECT_EQ(EntriesIn(folder.Path()), 1);
        }
    }
}

// A FAT or exFAT stick refuses unnamed files and every chmod, yet takes a plain create: a save goes there
// as well, new or replacing, and a file whose mode a new file would not have is written in place.
TEST(WholeFileNewFile, SavesWhereUnnamedFilesAndChmodAreRefused) {
    TempFolder folder;
    const std::string path = folder.File("job.txt");
    for (const char* content : {"first", "second"}) {
        EXPECT_EQ(OutcomeOf([&] { WriteWholeFile(path, content, LikeFat()); }), "no error");
        EXPECT_EQ(TempFolder::Read(path), content);
    }
    chmod(path.c_str(), 0604);
    const ino_t inode = InodeOf(path);
    EXPECT_EQ(OutcomeOf([&] { WriteWholeFile(path, "third", LikeFat()); }), "no error");
    EXPECT_EQ(TempFolder::Read(path), "third");
    EXPECT_EQ(StatOf(path).st_mode & 07777, 0604u);
    EXPECT_EQ(InodeOf(path), inode);
    EXPECT_EQ(EntriesIn(folder.Path()), 1);
}

TEST(WholeFileNewFile, KeepsTheModeOfAFileItReplaces) {
    TempFolder folder;
    const std::string path = folder.File("keep.txt");
    WriteBytes(path, "old");
    chmod(path.c_str(), 0640);
    const ino_t inode = InodeOf(path);
    WriteWholeFile(path, "new");
    EXPECT_EQ(StatOf(path).st_mode & 07777, 0640u);
    EXPECT_NE(InodeOf(path), inode) << "replaced by a new file";
}

// The new file is given the old one's owner and group: any, where root saves; a group they belong to,
// where a user does, whose new file would otherwise have their own group.
TEST(WholeFileNewFile, KeepsTheOwnerAndGroupOfAFileItReplaces) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may make a file of another user";
    struct Case {
        const char* who;
        bool user;
        gid_t group;
    };
    for (const Case& c :
         {Case{"root", false, kNogroup}, Case{"a member of the file's group", true, kUsers}}) {
        SCOPED_TRACE(c.who);
        TempFolder folder;
        LetEveryoneIn(folder);
        const std::string own = folder.File("own"), path = own + "/p.dxf";
        std::filesystem::create_directory(own);
        WriteBytes(path, "old");
        ASSERT_EQ(chown(own.c_str(), kNobody, kNogroup), 0);
        ASSERT_EQ(chown(path.c_str(), kNobody, c.group), 0);
        chmod(path.c_str(), 0664);
        const ino_t inode = InodeOf(path);
        const auto save = [&] { return Same(OutcomeOf([&] { WriteWholeFile(path, "new"); }), "no error"); };
        EXPECT_TRUE(c.user ? PassesAsUnprivilegedUser(save, {kUsers}) : save());
        const struct stat info = StatOf(path);
        EXPECT_NE(info.st_ino, inode) << "replaced by a new file";
        EXPECT_EQ(info.st_uid, kNobody);
        EXPECT_EQ(info.st_gid, c.group);
        EXPECT_EQ(info.st_mode & 07777, 0664u);
        EXPECT_EQ(TempFolder::Read(path), "new");
    }
}

TEST(WholeFileNewFile, AFailedWriteOrSyncLeavesThePreviousFileIntact) {
    // The calls a replacement by rename makes: the write of the new file (1), its fsync (2).
    struct Case {
        int failingCall;
        const char* step;
    };
    for (bool fat : {false, true}) {
        for (const Case& c : {Case{1, "full disk"}, Case{2, "fsync of the new file"}}) {
            SCOPED_TRACE(std::string(c.step) + (fat ? " on FAT" : ""));
            TempFolder folder;
            const std::string path = folder.File("full.eps");
            WriteBytes(path, "previous\r\n");
            WriteSystemCalls calls = FailingAt(c.failingCall);
            if (fat) calls.openat = LikeFat().openat;
            EXPECT_EQ(OutcomeOf([&] { WriteWholeFile(path, std::string(100000, 'x'), calls); }),
                      "Stream write error");
            EXPECT_EQ(TempFolder::Read(path), "previous\r\n");
            EXPECT_EQ(EntriesIn(folder.Path()), 1);
        }
    }
}

TEST(WholeFileNewFile, AFailedSyncOfTheFolderFailsTheWrite) {
    // The new name is in place but might not survive a power cut.
    TempFolder folder;
    const std::string path = folder.File("new.eps");
    EXPECT_EQ(OutcomeOf([&] { WriteWholeFile(path, "new", FailingAt(3)); }), "Stream write error");
    EXPECT_EQ(TempFolder::Read(path), "new");
}

// A save killed half-way, new or replacing: the previous file, or none, and nothing else in the folder.
TEST(WholeFileNewFile, ASaveKilledHalfWayLeavesNothingBehind) {
    WriteSystemCalls killedMidway;
    killedMidway.write = [](int fd, const void* data, size_t size) -> ssize_t {
        [[maybe_unused]] const ssize_t putDown = ::write(fd, data, size / 2);
        raise(SIGKILL);
        return -1;
    };
    for (bool replacing : {false, true}) {
        SCOPED_TRACE(replacing ? "replacing" : "new");
        TempFolder folder;
        const std::string path = folder.File("big.eps");
        if (replacing) WriteBytes(path, "previous");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            WriteWholeFile(path, Numbered(1 << 20), killedMidway);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(EntriesIn(folder.Path()), replacing ? 1 : 0);
        if (replacing) {
            EXPECT_EQ(TempFolder::Read(path), "previous");
        }
    }
}

} // namespace
} // namespace velmora
