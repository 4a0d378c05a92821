/*
 * Checks that WriteWholeFile saves through symbolic links into the file they lead to, and that the
 * links stay links whether the save succeeds or fails. The tests build links and folders in a
 * TempFolder, save, then look at the disk again; where the result text matters, OutcomeOf gives
 * "no error" or the message. Failing system calls are put in by replacing single members of a
 * WriteSystemCalls passed as the third argument. Entry counts after a save show that no temporary
 * file is left beside the target.
 */
#include "platform/FilePlace.h"
#include "WholeFileFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using namespace testing;

TEST(WholeFileLinks, WritesThroughASymbolicLink) {
    TempFolder folder;
    const std::string target = folder.File("target.dxf"), link = folder.File("link.dxf");
    WriteBytes(target, "old");
    std::filesystem::create_symlink(target, link);
    WriteWholeFile(link, "new");
    // A rename over the link itself would fail both checks: the link would be a regular file and
    // the target would still hold "old".
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(TempFolder::Read(target), "new");
}

TEST(WholeFileLinks, ALinkToAFileNotThereYetMakesThatFileAndStaysALink) {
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
    // The cases share both folders, so their link names must differ. The save goes through the
    // first link listed: chain.dxf leads to next.dxf, which leads to ../cnc/chain.dxf.
    for (const Case& c : cases) {
        for (const auto& [name, to] : c.links)
            std::filesystem::create_symlink(to, jobs / name);
        const std::string saved = (jobs / c.links.front().first).string();
        EXPECT_EQ(OutcomeOf([&] { WriteWholeFile(saved, "made"); }), "no error") << saved;
        EXPECT_EQ(TempFolder::Read(c.made.string()), "made") << saved;
        for (const auto& link : c.links)
            EXPECT_TRUE(std::filesystem::is_symlink(jobs / link.first)) << link.first;
    }
    // One made file for each case; a fourth entry would be a leftover.
    EXPECT_EQ(EntriesIn(cnc), 3);
}

TEST(WholeFileLinks, ALinkThatLeadsNowhereNamesThePathGiven) {
    TempFolder folder;
    const std::string intoNothing = folder.File("job.dxf"), loop = folder.File("loop.dxf");
    // The folder "missing" does not exist, so the target cannot be created, while the second link
    // names itself and never resolves.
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

// A flaky disk or network folder fails one look at a link: the save is refused with that reason, and no
// link of the chain becomes a regular file.
TEST(WholeFileLinks, AFailureWhileFollowingALinkRefusesTheSave) {
    struct Case {
        const char* what;
        WriteSystemCalls calls;
    };
    WriteSystemCalls lookFails, readFails;
    lookFails.fstatat = [](int folder, const char* name, struct stat* info, int flags) {
        // Only the second link of the chain fails, matched by its bare name; first.dxf still gets
        // the real call. The errno set here supplies the reason in the expected message.
        if (std::string_view(name) == "next.dxf") {
            errno = EIO;
            return -1;
        }
        return ::fstatat(folder, name, info, flags);
    };
    readFails.readlinkat = [](int, const char*, char*, size_t) -> ssize_t {
        errno = EIO;
        return -1;
    };
    for (const Case& c : {Case{"looking at a link", lookFails}, Case{"reading a link", readFails}}) {
        for (bool targetThere : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (targetThere ? ", to a file" : ", to no file yet"));
            TempFolder folder;
            const std::string first = folder.File("first.dxf"), target = folder.File("target.dxf");
            std::filesystem::create_symlink("next.dxf", first);
            std::filesystem::create_symlink("target.dxf", folder.File("next.dxf"));
            if (targetThere) WriteBytes(target, "old");
            // The message names the path given to the save, even when the failure comes at
            // next.dxf.
            EXPECT_EQ(OutcomeOf([&] { WriteWholeFile(first, "new", c.calls); }),
                      "Cannot create file \"" + first + "\". Input/output error");
            EXPECT_TRUE(std::filesystem::is_symlink(first));
            EXPECT_TRUE(std::filesystem::is_symlink(folder.File("next.dxf")));
            // A target that was missing must stay missing: a refused save may not create it.
            EXPECT_EQ(std::filesystem::exists(target), targetThere);
            if (targetThere) {
                EXPECT_EQ(TempFolder::Read(target), "old");
            }
        }
    }
}

// The new file's name is short and made beside the target from a descriptor of its folder, so a path the
// shell can write is never refused for the temporary name's length.
TEST(WholeFileLinks, SavesUnderTheLongestNamesTheSystemAllows) {
    TempFolder folder;
    std::string longName;
    // The letter takes two bytes in UTF-8, so 124 of them and ".eps" make 248 + 4 = 252 bytes,
    // close to the usual limit of 255 for one name.
    for (int i = 0; i < 124; ++i)
        longName += "Ж";
    longName += ".eps";
    ASSERT_EQ(longName.size(), 252u);
    const std::filesystem::path names = folder.Path() / "names";
    std::filesystem::create_directory(names);
    std::filesystem::path deep = folder.Path() / "deep";
    while (deep.string().size() < 3800)
        deep /= std::string(200, 'd');
    // Fills the folder path up to 4085 bytes: from 3850, a slash and 234 letters. With "/x.dxf"
    // the file's path has 4091, just under PATH_MAX where that is 4096.
    deep /= std::string(4085 - deep.string().size() - 1, 'e');
    std::filesystem::create_directories(deep);
    for (const std::string& path : {(names / longName).string(), (deep / "x.dxf").string()}) {
        ASSERT_LT(path.size(), size_t{PATH_MAX});
        // Once new, once replacing.
        for (const char* content : {"first", "second"}) {
            EXPECT_EQ(OutcomeOf([&] { WriteWholeFile(path, content); }), "no error") << path.size();
            EXPECT_EQ(TempFolder::Read(path), content);
        }
        EXPECT_EQ(EntriesIn(std::filesystem::path(path).parent_path()), 1);
    }
}

} // namespace
} // namespace velmora
