/*
 * Checks that a file is replaced whole or not at all, by writing into temporary folders and
 * provoking failures. WriteFile and PutInPlace answer with an empty string on success and a
 * message on failure, and the tests then look at what is left on disk, including the draft with
 * the ending ".part".
 */
#include "engine/base/WriteFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "engine/base/ReadFile.h"
#include "engine/base/TempFolder.h"

namespace {

using testing::HasSubstr;

TEST(WriteFileTest, MakesTheFoldersAndReplacesTheWholeFile) {
    const TempFolder folder;
    const std::string file = folder.Path() + "/saves/slot.json";
    EXPECT_EQ(WriteFile(file, "a long first text"), "");
    EXPECT_EQ(WriteFile(file, "short"), "");
    EXPECT_EQ(ReadFile(file), "short");
    EXPECT_FALSE(std::filesystem::exists(file + ".part"));
}

TEST(WriteFileTest, AFailureLeavesTheOldFileWholeAndNoDraft) {
    const TempFolder folder;
    const std::string file = folder.Write("slot.json", "old");

    // As on a full disk: writes past a size fail.
    std::signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ would by default end the process, so it is ignored first and the write returns an
    // error instead.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The hard limit stays as it was, since an ordinary process could not raise it again.
    const rlimit small{.rlim_cur = 100, .rlim_max = limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const std::string tooLong = WriteFile(file, std::string(1000, 'x'));
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_THAT(tooLong, HasSubstr("cannot write beside it"));

    // The draft's name is taken by a folder.
    std::filesystem::create_directory(file + ".blocked");
    std::filesystem::create_directory(file + ".blocked.part");
    EXPECT_THAT(WriteFile(file + ".blocked", "new"), HasSubstr("cannot write beside it"));

    // A draft cannot be renamed into a folder that is not there.
    const std::string draft = folder.Write("draft", "new");
    EXPECT_THAT(PutInPlace(draft, folder.Path() + "/nowhere/slot.json"), HasSubstr("cannot put it in place"));
    EXPECT_FALSE(std::filesystem::exists(draft));

    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_FALSE(std::filesystem::exists(file + ".part"));
}

}  // namespace
