/*
 * Pins down the binary form of an ID handler byte by byte, then the files that carry it. The
 * constant below is the reference: the encoder must produce it exactly, the decoder must read it
 * back, and damaged copies are made from it. Its pieces need the s suffix because they contain
 * zero bytes, and lengths are kept apart from names because a hex escape would swallow letters
 * such as the B of Blocks. The last test saves, reads and deletes handlers in a temporary folder.
 */
#include <filesystem>

#include "GameBuilder/database/GameBuilderEditorData.h"
#include "devtools/data/DataSavingSystem.h"
#include "engine/base/ReadFile.h"
#include "engine/base/TempFolder.h"
#include "support/EngineTest.h"

namespace {

using namespace std::string_literals;

// The records of a handler with id 7 and the base name "Blocks", byte by byte.
// clang-format off
const std::string blocks =
    "\x00"s "\x01\x00\x00\x00" "\xFF\xFF\xFF\xFF" "\x01\x00\x00\x00" "\x00\x00\x00\x00"s  // header
    "\x0C" "\x02\x00\x00\x00"s "\x08" "Tuftwick"                                          // library 2
    "\x05" "\x01\x00\x00\x00"s "\x0E" "AssetIDHandler" "\x02\x00\x00\x00"s                // class, object 1
    "\x02" "id" "\x0A" "IDFileName" "\x00\x01"s "\x08" "\x02\x00\x00\x00"s                // members, library 2
    "\x07\x00\x00\x00"s                                                                   // id
    "\x06" "\x03\x00\x00\x00"s "\x06" "Blocks"                                            // string, object 3
    "\x0B";                                                                               // end
// clang-format on

TEST(ModuleIDFileTest, AHandlerIsWrittenAsItsRecordsAndReadBack) {
    EXPECT_EQ(DataSavingSystem::Encode({.id = 7, .IDFileName = "Blocks"}), blocks);
    const std::optional<AssetIDHandler> read = DataSavingSystem::Decode(blocks);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id, 7);
    EXPECT_EQ(read->IDFileName, "Blocks");

    // No name is a null record; a negative id is its two's complement; a name of 200 bytes has a two-byte length.
    std::string nameless = blocks.substr(0, blocks.size() - 13);
    // The 13 bytes cut off above are the string record of 12 and the end byte, so the last four
    // left are the id. They are stored lowest byte first, which makes -2 FE FF FF FF.
    nameless.replace(nameless.size() - 4, 4, "\xFE\xFF\xFF\xFF");
    // A null record in place of the string, then the end.
    nameless += "\x0A\x0B";
    EXPECT_EQ(DataSavingSystem::Encode({.id = -2, .IDFileName = std::nullopt}), nameless);
    const std::optional<AssetIDHandler> none = DataSavingSystem::Decode(nameless);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->id, -2);
    EXPECT_FALSE(none->IDFileName);

    const std::string longName(200, 'r');
    const std::string encoded = DataSavingSystem::Encode({.id = 1, .IDFileName = longName});
    // The file ends with two length bytes, 200 letters and the end byte, 203 in all. Lengths are
    // stored in groups of seven bits, lowest first, with the high bit set while more follow: 200 =
    // 72 + 1 * 128, so 0x48 + 0x80 = 0xC8, then 0x01.
    EXPECT_EQ(encoded.substr(encoded.size() - 203, 2), "\xC8\x01");
    EXPECT_EQ(DataSavingSystem::Decode(encoded)->IDFileName, longName);
}

TEST(ModuleIDFileTest, OnlyWholeHandlerFilesReadAsAHandler) {
    // Tries each shorter length from the empty file up to the one that lacks only the end byte.
    for (std::size_t length = 0; length < blocks.size(); ++length)
        EXPECT_FALSE(DataSavingSystem::Decode(blocks.substr(0, length))) << "cut off after " << length << " bytes";

    // Overwrites bytes in place, so the size stays 93 and only the named detail differs. Offsets
    // count from 0: the header takes 0 to 16, the library record 17 to 30, the class record 31 to
    // 75, the id 76 to 79, the string record 80 to 91 and the end 92.
    const auto changed = [](std::size_t at, std::string_view bytes) {
        std::string file = blocks;
        file.replace(at, bytes.size(), bytes);
        return file;
    };
    // Each entry breaks one rule. A length of 7 makes the name take in the end byte; five bytes
    // with the high bit set ask for a sixth group, more than a 32-bit length has; and the string
    // may not use id 1, which the handler itself holds.
    const struct {
        const char* what;
        std::string file;
    } others[] = {
        {"another version", changed(13, "\x01")},
        {"another class", changed(37, "AssetIDHandlor")},
        {"the members the other way round", changed(69, "\x01\x00"s)},
        {"a 64-bit id", changed(71, "\x09")},
        {"another library", changed(72, "\x05")},
        {"a name longer than the file", changed(85, "\x07")},
        {"a length of six groups", changed(85, "\xFF\xFF\xFF\xFF\xFF")},
        {"a name that is the root object", changed(81, "\x01")},
        {"a record after the end", blocks + "\x0B"},
        {"no end", blocks.substr(0, blocks.size() - 1) + "\x0A"},
    };
    for (const auto& other : others) EXPECT_FALSE(DataSavingSystem::Decode(other.file)) << other.what;
    // The new name also has eight letters, so its length byte still fits.
    EXPECT_TRUE(DataSavingSystem::Decode(changed(23, "Elsewise")).has_value()) << "the library's name is its own";
}

TEST(ModuleIDFileTest, FilesLieInTheDatabaseFolderAndNamesWithAPathAreRefused) {
    TempFolder folder;
    GameBuilderEditorData data;
    // The path ends with a slash here, and the expected paths follow it directly with the Database
    // folder.
    data.ResourcePath = folder.Path() + "/Tool/";
    EXPECT_EQ(DataSavingSystem::getPath(data, "Blocks"),
              folder.Path() + "/Tool/Database/PersistentData/Blocks.GameBuilderModuleIDs");
    EXPECT_EQ(DataSavingSystem::getOldPath(data, "Blocks"),
              folder.Path() + "/Tool/Database/PersistentData/Blocks.GameBuilderModuleID");

    // The test has not created the database folder itself; saving has to work all the same.
    ASSERT_TRUE(DataSavingSystem::SaveAssetID(data, {.id = 7, .IDFileName = "Blocks"}));
    const std::string path = *DataSavingSystem::getPath(data, "Blocks");
    EXPECT_EQ(ReadFile(path), blocks);
    ASSERT_TRUE(DataSavingSystem::SaveAssetID(data, {.id = 8, .IDFileName = "Blocks"}));
    EXPECT_EQ(DataSavingSystem::HandleFileActions(path)->id, 8) << "a save overwrites";
    // One entry after two saves: the second replaced the first, and no helper file was left beside
    // it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() + "/Tool/Database/PersistentData"),
                            std::filesystem::directory_iterator()),
              1);

    // Going up, a subfolder, a backslash and an absolute path are refused alike by the path, the
    // save and the delete.
    for (const char* name : {"../Blocks", "Rooms/Blocks", "..\\Blocks", "/tmp/Blocks"}) {
        EXPECT_FALSE(DataSavingSystem::getPath(data, name)) << name;
        EXPECT_FALSE(DataSavingSystem::SaveAssetID(data, {.id = 1, .IDFileName = name})) << name;
        EXPECT_FALSE(DataSavingSystem::DeleteAssetIDFile(data, name)) << name;
    }
    // The s suffix keeps the zero byte and the x after it; as a plain literal the name would end
    // at Blocks and be accepted.
    EXPECT_FALSE(DataSavingSystem::getPath(data, "Blocks\0x"s));
    // Without a name there is no file to save to.
    EXPECT_FALSE(DataSavingSystem::SaveAssetID(data, {.id = 1, .IDFileName = std::nullopt}));

    // Both extensions now exist side by side, differing only in the final s, so deleting the old
    // file must not touch the new one.
    folder.Write("Tool/Database/PersistentData/Blocks.GameBuilderModuleID", blocks);
    EXPECT_TRUE(DataSavingSystem::DeleteOldAssetIDFile(data, "Blocks"));
    EXPECT_TRUE(DataSavingSystem::HandleFileActions(path)) << "the old extension's file went, not this one";
    EXPECT_TRUE(DataSavingSystem::DeleteAssetIDFile(data, "Blocks"));
    EXPECT_FALSE(DataSavingSystem::HandleFileActions(path)) << "a missing file reads as nothing";
    // Deleting reports whether a file was removed, so the second attempt is false.
    EXPECT_FALSE(DataSavingSystem::DeleteAssetIDFile(data, "Blocks"));
    // The file exists and has the right extension, but its content is no handler, so it too reads
    // as nothing.
    EXPECT_FALSE(DataSavingSystem::HandleFileActions(folder.Write("Other.GameBuilderModuleIDs", "{}")));
}

}  // namespace
