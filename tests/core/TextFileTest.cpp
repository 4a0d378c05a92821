#include "platform/TextFile.h"
#include "WholeFileFixtures.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <thread>

namespace velmora {
namespace {

using namespace testing;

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

TEST(WholeFile, CannotCreateNamesTheFullPathAndTheReason) {
    TempFolder folder;
    InsideFolder inside(folder.Path());
    const std::string full = (folder.Path() / "gone" / "x.dxf").string();
    EXPECT_EQ(OutcomeOf([] { WriteWholeFile("gone/x.dxf", "x"); }),
              "Cannot create file \"" + full + "\". No such file or directory");
    WriteBytes("plain", "");
    EXPECT_EQ(OutcomeOf([] { WriteWholeFile("plain/x.dxf", "x"); }),
              "Cannot create file \"" + (folder.Path() / "plain" / "x.dxf").string() + "\". Not a directory");
    std::filesystem::create_directory("folder.dxf");
    EXPECT_EQ(OutcomeOf([] { WriteWholeFile("folder.dxf", "x"); }),
              "Cannot create file \"" + (folder.Path() / "folder.dxf").string() + "\". Is a directory");
    EXPECT_EQ(OutcomeOf([] { WriteWholeFile("new/", "x"); }),
              "Cannot create file \"" + (folder.Path() / "new").string() + "/\". Is a directory");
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

// /dev/fd/N and /proc/self/fd/N are links whose text is no path ("pipe:[123]"): the name is written as the
// system opens it.
TEST(WholeFile, ANameThatStandsForAnOpenPipeWritesIntoThatPipe) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    for (const char* folder : {"/dev/fd/", "/proc/self/fd/"}) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(OutcomeOf([&] { WriteWholeFile(folder + std::to_string(ends[1]), "into the pipe"); }),
                  "no error");
        char got[32] = {};
        EXPECT_EQ(read(ends[0], got, sizeof got), 13);
        EXPECT_STREQ(got, "into the pipe");
    }
    close(ends[0]);
    close(ends[1]);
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
    InsideFolder inside(folder.Path());
    EXPECT_EQ(OutcomeOf([] { ReadWholeFile("missing.txt", 100); }),
              "Cannot open file \"" + (folder.Path() / "missing.txt").string() +
                  "\". No such file or directory");
    std::filesystem::create_directory("dir.txt");
    EXPECT_EQ(OutcomeOf([] { ReadWholeFile("dir.txt", 100); }),
              "Cannot open file \"" + (folder.Path() / "dir.txt").string() + "\". Is a directory");
}

TEST(WholeFile, ReadingRefusesWhatIsNoRegularFileOrIsLargerThanTheBound) {
    TempFolder folder;
    InsideFolder inside(folder.Path());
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
    // A folder on the way that is a file: nothing there either.
    EXPECT_FALSE(FileExists(path + "/inner.txt"));
    EXPECT_TRUE(DeleteFileIfPresent(path));
    EXPECT_FALSE(FileExists(path));
}

// Only "no such file" means nothing is there: a file the system cannot look at may well be there, and a
// start that took it for none would let the close write the defaults over it.
TEST(WholeFile, AFileThatCannotBeLookedAtIsNoMissingFile) {
    TempFolder folder;
    const std::string loop = folder.File("loop.txt");
    std::filesystem::create_symlink("loop.txt", loop);
    EXPECT_EQ(OutcomeOf([&] { FileExists(loop); }),
              "Cannot open file \"" + loop + "\". Too many levels of symbolic links");

    const std::string closed = folder.File("closed");
    std::filesystem::create_directory(closed);
    WriteBytes(closed + "/ParamGrid.txt", "");
    LetEveryoneIn(folder);
    chmod(closed.c_str(), 0); // closed to its owner too
    EXPECT_TRUE(PassesAsUnprivilegedUser([&] {
        return Same(OutcomeOf([&] { FileExists(closed + "/ParamGrid.txt"); }),
                    "Cannot open file \"" + closed + "/ParamGrid.txt\". Permission denied");
    }));
    chmod(closed.c_str(), 0700);
}

TEST(WholeFile, TheSameFileLooksTheSameUnderEveryName) {
    TempFolder folder;
    const std::string file = folder.File("file.txt"), other = folder.File("other.txt");
    WriteBytes(file, "");
    WriteBytes(other, "");
    std::filesystem::create_symlink("file.txt", folder.File("link.txt"));
    const FileLookup viaFile = LookUp(file), viaLink = LookUp(folder.File("link.txt"));
    ASSERT_TRUE(viaFile.identity && viaLink.identity);
    EXPECT_EQ(*viaFile.identity, *viaLink.identity);
    EXPECT_NE(*viaFile.identity, *LookUp(other).identity);

    const FileLookup missing = LookUp(folder.File("missing.txt"));
    EXPECT_FALSE(missing.identity);
    EXPECT_TRUE(missing.nothingThere);
    std::filesystem::create_symlink("loop.txt", folder.File("loop.txt"));
    const FileLookup loop = LookUp(folder.File("loop.txt"));
    EXPECT_FALSE(loop.identity);
    EXPECT_FALSE(loop.nothingThere);
}

} // namespace
} // namespace velmora
