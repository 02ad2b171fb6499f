/*
 * Checks that files are written whole or not at all, that leftovers of killed writes are cleared
 * away, and that unreadable files and assets are refused with a cause. A FileOperationHook is
 * asked before each step of a write: returning false makes that step fail, and ending the process
 * there imitates a kill. The death tests run the write in a child process, and the parent then
 * looks at what is left in the folder. The last tests look up assets through search paths and
 * compare the failure's file and reason.
 */
#include "engine/files/file_io.h"

#include "engine/files/files.h"
#include "support/stage_fixture.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing::HasSubstr;

// Rename belongs here because the hook runs before the step itself, so stopping at it still leaves
// the old file in place.
constexpr FileOperation stepsBeforeTheFileChanges[] = {FileOperation::Create, FileOperation::Write,
                                                       FileOperation::Sync, FileOperation::Close,
                                                       FileOperation::Rename};
// The exit status of a child that died in the hook, which tells that death from any other ending.
constexpr int killed = 9;

// For use in the child of a death test. _Exit runs no destructors or exit handlers, so the
// temporary file stays behind as after a real kill. If the fatal step were not reached, the
// function would return and EXPECT_EXIT would fail.
void dieWhileWriting(const std::string& path, FileOperation fatalStep)
{
    const FileOperationHook hook([=](FileOperation step, const std::string&) {
        if (step == fatalStep)
            std::_Exit(killed);
        return true;
    });
    static_cast<void>(writeFile(path, "the new contents"));
}

TEST(WriteFile, AFailureAtAnyStepIsReportedAndLeavesOnlyTheOldFile)
{
    const support::TempDir dir;
    const std::string path = dir.write("save.xml", "old");
    for (const FileOperation failing : stepsBeforeTheFileChanges) {
        const FileOperationHook hook([=](FileOperation step, const std::string&) { return step != failing; });
        const Result<void> written = writeFile(path, "the new contents");

        ASSERT_FALSE(written);
        // The failure names the file the caller asked for, not the temporary one that was being
        // written.
        EXPECT_EQ(written.failure().file, path);
        EXPECT_THAT(written.failure().reason, HasSubstr("No space left"));
        EXPECT_EQ(dir.read("save.xml"), "old");
        // One entry in the folder means that the failed write removed its temporary file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    }
}

TEST(WriteFileDeathTest, AKillAtAnyStepLeavesTheOldFileOrTheNew)
{
    const support::TempDir dir;
    const std::string path = dir.write("save.xml", "old");
    for (const FileOperation step : stepsBeforeTheFileChanges) {
        EXPECT_EXIT(dieWhileWriting(path, step), testing::ExitedWithCode(killed), "");
        EXPECT_EQ(dir.read("save.xml"), "old");
    }
    // SyncFolder comes after the rename, so a kill there finds the new contents already under the
    // file's name.
    EXPECT_EXIT(dieWhileWriting(path, FileOperation::SyncFolder), testing::ExitedWithCode(killed), "");
    EXPECT_EQ(dir.read("save.xml"), "the new contents");
}

TEST(RemoveStaleTemporariesDeathTest, RemovesOnlyWhatAKilledWriteOfANamedFileLeft)
{
    namespace fs = std::filesystem;
    const support::TempDir dir;
    // Dying just before the rename leaves a temporary file that no live process owns.
    EXPECT_EXIT(dieWhileWriting(dir.write("save.xml", "old"), FileOperation::Rename),
                testing::ExitedWithCode(killed), "");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        if (entry.path().filename() != "save.xml")
            left.push_back(entry.path().filename());
    }
    ASSERT_EQ(left.size(), 1U);
    // What follows the prefix is the dead child's process id: "save.xml.tmp4321" would give
    // "4321".
    const std::string dead = left[0].substr(std::string_view("save.xml.tmp").size());

    // A game that is running may be writing; any other file is not the game's.
    const std::string kept[] = {
        "save.xml.tmp" + std::to_string(::getpid()),
        "save.xml.tmp1",
        "save.xml.tmp",
        "save.xml.tmpabc",
        "save.xml.tmp-" + dead,
        "save.xml.tmp0" + dead,
        "save.xml.tmp" + dead + ".old",
        "save.xml.damaged",
        "notes.xml.tmp" + dead,
        "xsave.xml.tmp" + dead,
    };
    // The first two names end in the ids of running processes, this one and 1. The next five have
    // no id, or one spoiled by letters, a sign, a leading zero or an ending. The last three do not
    // begin with a listed name followed by .tmp.
    for (const std::string& name : kept)
        dir.write(name, "someone's");
    // These two names would qualify, being listed files with a dead id, but a directory and a
    // symbolic link are not regular files and must stay.
    fs::create_directory(dir.pathOf("other.xml.tmp" + dead));
    fs::create_symlink(dir.pathOf("save.xml"), dir.pathOf("more.xml.tmp" + dead));

    EXPECT_EQ(removeStaleTemporaries(dir.path(), {"save.xml", "other.xml", "more.xml"}), 1);
    EXPECT_FALSE(fs::exists(dir.pathOf(left[0])));
    for (const std::string& name : kept)
        EXPECT_EQ(dir.read(name), "someone's") << name;
    EXPECT_TRUE(fs::is_directory(dir.pathOf("other.xml.tmp" + dead)));
    EXPECT_TRUE(fs::is_symlink(dir.pathOf("more.xml.tmp" + dead)));
    EXPECT_EQ(dir.read("save.xml"), "old");
    // A folder that does not exist counts as nothing removed, not as an error.
    EXPECT_EQ(removeStaleTemporaries(dir.pathOf("missing"), {"save.xml"}), 0);
}

TEST(WriteFile, MakesItsFolderOrSaysWhyItCannot)
{
    const support::TempDir dir;
    EXPECT_TRUE(writeFile(dir.pathOf("new/folder/save.xml"), "contents"));
    EXPECT_EQ(dir.read("new/folder/save.xml"), "contents");
    // Here save.xml is a regular file, so no folder can be made in its place and the write must
    // fail.
    EXPECT_FALSE(writeFile(dir.pathOf("new/folder/save.xml/below"), "contents"));
}

TEST(ReadFile, RefusesWhatWouldHangOrFillTheMemory)
{
    const support::TempDir dir;
    // Opening a pipe for reading can wait for a writer that does not come, and /dev/zero has no
    // end, so a file's kind must be checked first.
    ASSERT_EQ(mkfifo(dir.pathOf("pipe").c_str(), 0600), 0);
    // Resizing gives the file a length of 1 GB without writing that much to the disk.
    std::filesystem::resize_file(dir.write("huge", ""), 1U << 30);

    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {dir.pathOf("missing"), "No such file"},    {dir.path(), "not a regular file"},
        {dir.pathOf("pipe"), "not a regular file"}, {"/dev/zero", "not a regular file"},
        {dir.pathOf("huge"), "too large"},
    };
    for (const auto& bad : cases) {
        const Result<std::string> bytes = readFile(bad.path);
        ASSERT_FALSE(bytes) << bad.path;
        EXPECT_EQ(bytes.failure().file, bad.path);
        EXPECT_THAT(bytes.failure().reason, HasSubstr(bad.reason));
    }
}

using FilesTest = support::StageFixture;

TEST_F(FilesTest, SearchPathsComeBeforeTheAssetFolder)
{
    const std::string detailed = assets.write("images/hd/kart.png", "");
    assets.write("kart.png", "");
    const std::string sound = assets.write("Sounds/coin.ogg", "");
    Files& files = Files::get();
    files.setSearchPaths({"images/sd", "images/hd"});

    // The images/sd folder has no such file, so the search goes on to images/hd, which wins over
    // the copy in the asset folder itself.
    EXPECT_EQ(files.assetPath("kart.png"), detailed);
    EXPECT_EQ(files.assetPath("Sounds/coin.ogg"), sound);
    // A full path is taken as it is. A name found nowhere gives the path it would have in the
    // asset folder.
    EXPECT_EQ(files.assetPath(sound), sound);
    EXPECT_EQ(files.assetPath("missing.png"), assets.pathOf("missing.png"));
    EXPECT_EQ(files.writablePath("power.xml"), saves.pathOf("power.xml"));
}

TEST_F(FilesTest, AnAssetThatIsThereButCannotBeReadIsReportedWithTheCause)
{
    assets.write("images/hd/kart.png", "");
    assets.write("images/hd/unreadable.png", "");
    std::filesystem::create_directories(assets.pathOf("images/hd/folder.png"));
    Files::get().setSearchPaths({"images/hd"});
    // At 304 characters the name exceeds the usual limit of 255, so opening it fails for a reason
    // other than absence.
    const std::string longName = std::string(300, 'n') + ".png";

    struct Case {
        std::string name;
        std::string file;
        const char* reason;
    };
    // The expected file is the one under the search path, where the lookup comes first. A name
    // below a regular file counts as absent. The reason for an absent file goes on to name another
    // place, so the test compares its beginning.
    std::vector<Case> cases = {
        {"folder.png", assets.pathOf("images/hd/folder.png"), "not a regular file"},
        {"/dev/zero", "/dev/zero", "not a regular file"},
        {longName, assets.pathOf("images/hd/" + longName), "cannot open: File name too long"},
        {"missing.png", assets.pathOf("images/hd/missing.png"), "no such file, nor "},
        {"kart.png/below", assets.pathOf("images/hd/kart.png/below"), "no such file, nor "},
    };
    // Permissions bind everyone but root.
    if (::geteuid() != 0) {
        ::chmod(assets.pathOf("images/hd/unreadable.png").c_str(), 0);
        // With mode 0 not even the file's owner may open it.
        cases.push_back(
            {"unreadable.png", assets.pathOf("images/hd/unreadable.png"), "cannot open: Permission denied"});
    }
    for (const Case& unusable : cases) {
        const Result<std::string> found = Files::get().findAsset(unusable.name);
        ASSERT_FALSE(found) << unusable.name;
        EXPECT_EQ(found.failure().file, unusable.file);
        EXPECT_THAT(found.failure().reason, testing::StartsWith(unusable.reason)) << unusable.name;
    }
}

} // namespace
} // namespace engine
