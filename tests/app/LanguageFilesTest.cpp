// The interface languages installed with the program, read from the staged
// program folder: each file has the form the program's INI reader needs and
// exactly the keys of English.ini.
#include "tests/support/BuildPaths.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"

#include "tkbase/IniTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path LanguageFolder()
{
    return fs::path(TKTest::GetProgramFolder()) / L"Language";
}

std::vector<fs::path> LanguageFiles()
{
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(LanguageFolder(), ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == L".ini")
            files.push_back(it->path());
    return files;
}

typedef std::vector<std::pair<std::string, std::string>> Entries;

// The keys and values of a language file in file order. Every broken rule is
// added as a failure naming the file and the line.
Entries ReadEntries(const fs::path& file)
{
    std::string name = TKTest::Narrow(file.filename().wstring());
    std::string bytes = TKTest::ReadFileBytes(file.wstring());
    Entries entries;
    // The reader refuses larger files; a section header comes first, so
    // that no key keeps its spaces.
    EXPECT_LE(bytes.size(), static_cast<size_t>(TK::CIniTable::MAX_FILE_SIZE)) << name;
    EXPECT_TRUE(!bytes.empty() && bytes[0] == '[') << name;
    for (unsigned char c : bytes)
        if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D || c == '\t' || c == 0) {
            ADD_FAILURE() << name << ": byte " << static_cast<int>(c) << " is no character of code page 1252";
            break;
        }

    size_t start = 0;
    for (int line = 1; start <= bytes.size(); ++line) {
        size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string row = bytes.substr(start, end - start);
        start = end + 2;
        std::string where = name + ":" + std::to_string(line);
        EXPECT_EQ(std::string::npos, row.find_first_of("\r\n")) << where << ": a line break without CR LF";
        if (row.empty() || (row.front() == '[' && row.back() == ']'))
            continue;
        size_t equals = row.find(" = ");
        if (equals == std::string::npos || equals == 0) {
            ADD_FAILURE() << where << ": not \"key = value\": " << row;
            continue;
        }
        std::string key = row.substr(0, equals);
        std::string value = row.substr(equals + 3);
        EXPECT_EQ(std::string::npos, key.find_first_of(" []=")) << where << ": a key is one word";
        // A value ends at "=" or "[" and at a line break, and fills at most
        // the reader's 255-byte narrow area.
        EXPECT_FALSE(value.empty()) << where;
        EXPECT_EQ(std::string::npos, value.find_first_of("[=")) << where << ": \"[\" or \"=\" in the value";
        EXPECT_LE(value.size(), 255u) << where;
        EXPECT_TRUE(value.empty() || (value.front() != ' ' && value.back() != ' ')) << where;
        entries.emplace_back(key, value);
    }
    return entries;
}

std::vector<std::string> ReadKeys(const fs::path& file)
{
    std::vector<std::string> keys;
    for (const auto& entry : ReadEntries(file))
        keys.push_back(entry.first);
    return keys;
}

} // namespace

TEST(LanguageFiles, EveryLanguageHasTheReadersFormAndTheKeysOfEnglish)
{
    std::vector<std::string> english = ReadKeys(LanguageFolder() / L"English.ini");
    ASSERT_FALSE(english.empty());
    std::set<std::string> unique(english.begin(), english.end());
    EXPECT_EQ(english.size(), unique.size()) << "English.ini holds a key twice";

    std::vector<fs::path> files = LanguageFiles();
    EXPECT_GE(files.size(), 4u);
    for (const fs::path& file : files) {
        SCOPED_TRACE(TKTest::Narrow(file.filename().wstring()));
        const Entries entries = ReadEntries(file);
        std::vector<std::string> keys;
        for (const auto& entry : entries)
            keys.push_back(entry.first);
        std::set<std::string> own(keys.begin(), keys.end());
        EXPECT_EQ(keys.size(), own.size()) << "a key occurs twice";
        for (const std::string& key : unique)
            EXPECT_EQ(1u, own.count(key)) << "lacks the key " << key;
        for (const std::string& key : own)
            EXPECT_EQ(1u, unique.count(key)) << "has a key English.ini lacks: " << key;
        // The language lists title each file by the text of its name.
        EXPECT_EQ(1u, unique.count(TKTest::Narrow(file.stem().wstring())));
        EXPECT_TRUE(TKTest::FileExists((LanguageFolder() / (file.stem().wstring() + L".ico")).wstring()));

        // The program's own reader finds every key with its line's text,
        // and saving the table writes the file back byte for byte.
        TK::CIniTable table;
        ASSERT_EQ(1, table.Load(file.wstring().c_str()));
        for (const auto& entry : entries)
            EXPECT_EQ(entry.second, table.GetA(entry.first)) << entry.first;
        TKTest::CTempDir dir;
        const std::wstring saved = dir.File(L"saved.ini");
        ASSERT_EQ(1, table.Save(saved.c_str()));
        EXPECT_EQ(TKTest::ReadFileBytes(file.wstring()), TKTest::ReadFileBytes(saved));
    }
}
