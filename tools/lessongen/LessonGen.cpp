// Build-time tool: writes the key-position courses (Letter, Capital,
// DigitSymbol) from their readable description.
//
//   tastiro_lessongen <description> <destination folder> [<list file>]
//
// Every lesson of the description becomes a key-code file of
// <destination>\<section>\: its name is the lesson's order in two digits
// followed by the key codes of the keys that name it, its content the key
// codes of its text. Keys are named by scan code in the description, so the
// files do not depend on the build machine's keyboard layout, and the texts
// are drawn by a generator seeded from the section and the lesson's order:
// the same description always gives the same files. Files of the section
// folders that the description no longer names are removed. The list file,
// written last, names every lesson file (section\name, one a line) and is
// the build's record of the run.
// A faulty description writes nothing and fails with its line and reason.
// The format is described at the top of data/Lessons/courses/standard.txt.
#include "tkbase/Platform.h"
#include "tktutor/model/KeyCodeText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A lesson's key codes fill at most 8190 of the 8191 bytes of its text.
const size_t kMaxPresses = 2730;
// Keys of a lesson's name: its file name stays well within MAX_PATH.
const size_t kMaxNameKeys = 40;
const unsigned kSpaceScan = 0x39;

std::string g_File;
int g_nErrors = 0;

void Error(int line, const std::string& message)
{
    if (line > 0)
        std::fprintf(stderr, "%s:%d: error: %s\n", g_File.c_str(), line, message.c_str());
    else
        std::fprintf(stderr, "%s: error: %s\n", g_File.c_str(), message.c_str());
    ++g_nErrors;
}

std::string Utf8(const std::wstring& text)
{
    if (text.empty())
        return std::string();
    int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr,
                                   0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &out[0], size,
                        nullptr, nullptr);
    return out;
}

// One key press: a key and whether Shift is held.
struct Press {
    unsigned scan;
    bool shift;
    bool operator==(const Press& other) const { return scan == other.scan && shift == other.shift; }
};
typedef std::vector<Press> Presses;

struct Lesson {
    int line = 0;
    unsigned order = 0;
    Presses newKeys;
    Presses nameKeys;       // a review's name
    Presses keys;           // "keys", "learned" resolved
    bool keysGiven = false;
    bool keysLearned = false; // "learned" in the list, resolved when drawn
    size_t length = 0;
    size_t groupMin = 3;
    size_t groupMax = 6;
    int mix = 0;
    int capitals = 0;       // percent of groups; -1 all
    Presses drill;
    int drillLine = 0;
    std::vector<Presses> words;
    std::vector<std::string> wordTexts; // as written, for messages
    std::vector<int> wordLines;
    int wordMix = -1;       // -1: the default when words are given
};

struct Section {
    int line = 0;
    std::string name;
    Presses base;
    std::vector<Lesson> lessons;
};

// The keys of the description: US names without and with Shift.
struct KeyTable {
    std::map<std::string, unsigned> plain;
    std::map<std::string, unsigned> shifted;
    std::set<unsigned> scans;
};

bool ParseNumber(const std::string& text, int base, unsigned long limit, unsigned long& value)
{
    if (text.empty() || text.size() > 8 ||
        text.find_first_not_of(base == 16 ? "0123456789abcdefABCDEF" : "0123456789") != std::string::npos)
        return false;
    char* end = nullptr;
    value = std::strtoul(text.c_str(), &end, base);
    return *end == 0 && value <= limit;
}

// A key named by its US character: unshifted, shifted or a capital letter.
bool FindPress(const KeyTable& table, const std::string& name, Press& press)
{
    auto plain = table.plain.find(name);
    if (plain != table.plain.end()) {
        press = Press{plain->second, false};
        return true;
    }
    auto shifted = table.shifted.find(name);
    if (shifted != table.shifted.end()) {
        press = Press{shifted->second, true};
        return true;
    }
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        plain = table.plain.find(std::string(1, static_cast<char>(name[0] - 'A' + 'a')));
        if (plain != table.plain.end()) {
            press = Press{plain->second, true};
            return true;
        }
    }
    return false;
}

// A text written in US characters, one key press each; a space is the
// space bar.
bool ParseText(const KeyTable& table, int line, const std::string& text, Presses& out)
{
    out.clear();
    for (char c : text) {
        Press press = {};
        if (c == ' ')
            press = Press{kSpaceScan, false};
        else if (!FindPress(table, std::string(1, c), press)) {
            Error(line, std::string("no key types \"") + c + "\"");
            return false;
        }
        out.push_back(press);
    }
    return true;
}

std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

void AddUnique(Presses& list, const Press& press)
{
    if (std::find(list.begin(), list.end(), press) == list.end())
        list.push_back(press);
}

bool Contains(const Presses& list, const Press& press)
{
    return std::find(list.begin(), list.end(), press) != list.end();
}

class Parser {
public:
    Parser() { m_Keys.scans.insert(kSpaceScan); }
    bool Parse(const std::string& text);
    std::vector<Section> m_Sections;

private:
    void Statement(int line, const std::string& word, const std::string& rest);
    bool Keys(int line, const std::string& rest, Presses& out, bool* learned = nullptr);
    Lesson* Current(int line, const std::string& word);

    KeyTable m_Keys;
};

bool Parser::Parse(const std::string& text)
{
    std::istringstream in(text);
    int line = 0;
    for (std::string row; std::getline(in, row);) {
        ++line;
        if (!row.empty() && row.back() == '\r')
            row.pop_back();
        for (unsigned char c : row)
            if (c < 0x20 || c > 0x7E) {
                Error(line, "only printable ASCII characters are read");
                row.clear();
                break;
            }
        if (row.empty() || row[0] == '#')
            continue;
        const size_t space = row.find(' ');
        const std::string word = row.substr(0, space);
        const std::string rest = space == std::string::npos ? std::string() : row.substr(space + 1);
        Statement(line, word, rest);
    }
    if (m_Sections.empty())
        Error(0, "describes no section");
    return g_nErrors == 0;
}

bool Parser::Keys(int line, const std::string& rest, Presses& out, bool* learned)
{
    out.clear();
    const std::vector<std::string> names = Split(rest);
    if (names.empty()) {
        Error(line, "names no keys");
        return false;
    }
    for (const std::string& name : names) {
        Press press = {};
        if (name == "space")
            press = Press{kSpaceScan, false};
        else if (name == "learned" && learned) {
            *learned = true;
            continue;
        } else if (!FindPress(m_Keys, name, press)) {
            Error(line, "unknown key \"" + name + "\"");
            return false;
        }
        if (Contains(out, press)) {
            Error(line, "the key \"" + name + "\" is named twice");
            return false;
        }
        out.push_back(press);
    }
    return true;
}

Lesson* Parser::Current(int line, const std::string& word)
{
    if (m_Sections.empty() || m_Sections.back().lessons.empty()) {
        Error(line, "\"" + word + "\" outside a lesson");
        return nullptr;
    }
    return &m_Sections.back().lessons.back();
}

void Parser::Statement(int line, const std::string& word, const std::string& rest)
{
    const std::vector<std::string> args = Split(rest);
    unsigned long value = 0;
    if (word == "key") {
        const char* fingers[] = {"little", "ring", "middle", "index", "thumb"};
        bool finger = args.size() == 4 &&
                      std::find(std::begin(fingers), std::end(fingers), args[3]) != std::end(fingers);
        if (args.size() != 4 || !ParseNumber(args[1], 16, 0x7F, value) ||
            (args[2] != "L" && args[2] != "R") || !finger) {
            Error(line, "expected \"key <name> <scan code> <L|R> <finger>\"");
            return;
        }
        if (m_Keys.plain.count(args[0]) || !m_Keys.scans.insert(value).second) {
            Error(line, "the key or its scan code is described twice");
            return;
        }
        if (args[0].size() != 1) {
            Error(line, "a key is named by one character");
            return;
        }
        m_Keys.plain[args[0]] = static_cast<unsigned>(value);
        return;
    }
    if (word == "shift") {
        if (args.size() != 2 || args[1].size() != 1 || !m_Keys.plain.count(args[0]) ||
            m_Keys.plain.count(args[1]) || m_Keys.shifted.count(args[1])) {
            Error(line, "expected \"shift <key> <character>\" for a described key and a new character");
            return;
        }
        m_Keys.shifted[args[1]] = m_Keys.plain[args[0]];
        return;
    }
    if (word == "section") {
        // The program reads only these sections as key-code lessons.
        if (args.size() != 1 ||
            (args[0] != "Letter" && args[0] != "Capital" && args[0] != "DigitSymbol")) {
            Error(line, "expected \"section Letter\", \"section Capital\" or \"section DigitSymbol\"");
            return;
        }
        for (const Section& section : m_Sections)
            if (section.name == args[0])
                Error(line, "the section " + args[0] + " is described twice");
        Section section;
        section.line = line;
        section.name = args[0];
        m_Sections.push_back(section);
        return;
    }
    if (word == "base") {
        if (m_Sections.empty() || !m_Sections.back().lessons.empty()) {
            Error(line, "\"base\" belongs after \"section\", before the first lesson");
            return;
        }
        Keys(line, rest, m_Sections.back().base);
        return;
    }
    if (word == "lesson") {
        if (m_Sections.empty()) {
            Error(line, "a lesson outside a section");
            return;
        }
        Section& section = m_Sections.back();
        if (args.size() != 1 || args[0].size() != 2 || !ParseNumber(args[0], 10, 99, value)) {
            Error(line, "expected \"lesson <two digits>\"");
            return;
        }
        if (!section.lessons.empty() && section.lessons.back().order >= value) {
            Error(line, "lessons come in ascending order");
            return;
        }
        Lesson lesson;
        lesson.line = line;
        lesson.order = static_cast<unsigned>(value);
        section.lessons.push_back(lesson);
        return;
    }

    Lesson* lesson = Current(line, word);
    if (!lesson)
        return;
    if (word == "new")
        Keys(line, rest, lesson->newKeys);
    else if (word == "name")
        Keys(line, rest, lesson->nameKeys);
    else if (word == "keys") {
        lesson->keysGiven = true;
        Keys(line, rest, lesson->keys, &lesson->keysLearned);
    } else if (word == "length") {
        if (args.size() != 1 || !ParseNumber(args[0], 10, kMaxPresses, value) || value == 0)
            Error(line, "a length is 1 to " + std::to_string(kMaxPresses) + " key presses");
        lesson->length = value;
    } else if (word == "groups") {
        const size_t dash = rest.find('-');
        unsigned long low = 0, high = 0;
        if (dash == std::string::npos || !ParseNumber(rest.substr(0, dash), 10, 40, low) ||
            !ParseNumber(rest.substr(dash + 1), 10, 40, high) || low == 0 || low > high) {
            Error(line, "expected \"groups <min>-<max>\" with 1 <= min <= max <= 40");
            return;
        }
        lesson->groupMin = low;
        lesson->groupMax = high;
    } else if (word == "mix" || word == "wordmix") {
        if (args.size() != 1 || !ParseNumber(args[0], 10, 100, value))
            Error(line, "a percentage is 0 to 100");
        (word == "mix" ? lesson->mix : lesson->wordMix) = static_cast<int>(value);
    } else if (word == "capitals") {
        if (args.size() == 1 && args[0] == "all")
            lesson->capitals = -1;
        else if (args.size() != 1 || !ParseNumber(args[0], 10, 100, value))
            Error(line, "expected \"capitals <percent>\" or \"capitals all\"");
        else
            lesson->capitals = static_cast<int>(value);
    } else if (word == "drill") {
        if (rest.empty() || rest.front() == ' ' || rest.back() == ' ' ||
            rest.find("  ") != std::string::npos) {
            Error(line, "a drill is text with single spaces between its groups");
            return;
        }
        ParseText(m_Keys, line, rest, lesson->drill);
        lesson->drillLine = line;
    } else if (word == "words") {
        if (args.empty())
            Error(line, "names no words");
        for (const std::string& text : args) {
            Presses presses;
            if (ParseText(m_Keys, line, text, presses)) {
                lesson->words.push_back(presses);
                lesson->wordTexts.push_back(text);
                lesson->wordLines.push_back(line);
            }
        }
    } else {
        Error(line, "unknown statement \"" + word + "\"");
    }
}

// splitmix64: small, and the same numbers with every compiler.
class Random {
public:
    explicit Random(uint64_t seed) : m_nState(seed) {}
    uint64_t Next()
    {
        uint64_t z = (m_nState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    size_t Below(size_t n) { return n ? static_cast<size_t>(Next() % n) : 0; }
    bool Percent(int p) { return static_cast<int>(Below(100)) < p; }

private:
    uint64_t m_nState;
};

uint64_t Seed(const std::string& section, unsigned order)
{
    uint64_t hash = 0xCBF29CE484222325ull; // FNV-1a
    const std::string text = section + "/" + std::to_string(order);
    for (unsigned char c : text)
        hash = (hash ^ c) * 0x100000001B3ull;
    return hash;
}

// Draws the keys of one lesson's text.
class Writer {
public:
    Writer(const Lesson& lesson, const Presses& pool, const Presses& capitals, uint64_t seed)
        : m_Lesson(lesson), m_Random(seed)
    {
        // With capitals the groups' other keys are the lower-case ones; in
        // capitals-only lessons every key is pressed with Shift.
        for (const Press& press : pool)
            if (lesson.capitals <= 0 || !press.shift)
                AddUnique(m_Body, Press{press.scan, press.shift || lesson.capitals < 0});
        m_Capitals = capitals;
    }
    Presses Text();

private:
    // A key from `from`: `mix` percent from the lesson's new keys among
    // them, the rest evenly from the others.
    Press Draw(const Presses& from);
    Presses Group(size_t length);
    const Presses* PickWord(size_t remaining);
    size_t GroupLength(size_t remaining);

    const Lesson& m_Lesson;
    Random m_Random;
    Presses m_Body;     // keys inside groups
    Presses m_Capitals; // keys that start a capitalised group
    Presses m_Text;
    const Presses* m_pLastWord = nullptr;
};

Press Writer::Draw(const Presses& from)
{
    Presses fresh, other;
    for (const Press& press : from)
        (Contains(m_Lesson.newKeys, press) ? fresh : other).push_back(press);
    const Presses& side = fresh.empty() ? other
                          : other.empty() ? fresh
                          : m_Random.Percent(m_Lesson.mix) ? fresh : other;
    const Presses& list = m_Lesson.mix == 0 ? from : side;
    Press press = list[m_Random.Below(list.size())];
    // A key at most twice in a row, where there is a choice: another key
    // of the same side, else any other.
    const size_t n = m_Text.size();
    if (n >= 2 && m_Text[n - 1] == press && m_Text[n - 2] == press) {
        for (const Presses* keys : {&list, &from}) {
            Presses rest;
            for (const Press& key : *keys)
                if (!(key == press))
                    rest.push_back(key);
            if (!rest.empty())
                return rest[m_Random.Below(rest.size())];
        }
    }
    return press;
}

Presses Writer::Group(size_t length)
{
    Presses group;
    const size_t start = m_Text.size();
    for (size_t i = 0; i < length; ++i) {
        const bool capital = i == 0 && m_Lesson.capitals > 0 && !m_Capitals.empty() &&
                             m_Random.Percent(m_Lesson.capitals);
        m_Text.push_back(Draw(capital ? m_Capitals : m_Body));
    }
    group.assign(m_Text.begin() + static_cast<std::ptrdiff_t>(start), m_Text.end());
    m_Text.resize(start);
    return group;
}

// The length of the next drawn group, `remaining` key presses before the
// end: within the lesson's bounds, leaving room for a whole group after it
// where it can; only the last group may fall short.
size_t Writer::GroupLength(size_t remaining)
{
    const size_t low = m_Lesson.groupMin, high = m_Lesson.groupMax;
    if (remaining <= high)
        return remaining;
    const size_t length = low + m_Random.Below(high - low + 1);
    if (remaining - length >= low + 1)
        return length;
    if (remaining >= 2 * low + 1)
        return remaining - low - 1;
    // Keep at least one key (after a space) for the last group.
    if (remaining - length >= 2)
        return length;
    return remaining >= 3 ? remaining - 2 : remaining;
}

// A word of the lesson that fits, or none.
const Presses* Writer::PickWord(size_t remaining)
{
    const std::vector<Presses>& words = m_Lesson.words;
    const int share = m_Lesson.wordMix < 0 ? 40 : m_Lesson.wordMix;
    if (words.empty() || !m_Random.Percent(share))
        return nullptr;
    for (int tries = 0; tries < 8; ++tries) {
        const Presses& word = words[m_Random.Below(words.size())];
        const bool fits = word.size() == remaining || word.size() + 1 + m_Lesson.groupMin <= remaining;
        if (fits && (&word != m_pLastWord || words.size() == 1)) {
            m_pLastWord = &word;
            return &word;
        }
    }
    return nullptr;
}

Presses Writer::Text()
{
    m_Text = m_Lesson.drill;
    const Press space = {kSpaceScan, false};
    while (m_Text.size() < m_Lesson.length) {
        if (!m_Text.empty())
            m_Text.push_back(space);
        const size_t remaining = m_Lesson.length - m_Text.size();
        const Presses* word = PickWord(remaining);
        const Presses group = word ? *word : Group(GroupLength(remaining));
        m_Text.insert(m_Text.end(), group.begin(), group.end());
    }
    return m_Text;
}

std::wstring KeyCodes(const Presses& presses)
{
    std::wstring codes;
    wchar_t group[TK::CKeyCodeText::GROUP_CHARS + 1];
    for (const Press& press : presses) {
        TK::CKeyCodeText::WriteGroup(group, press.scan, press.shift);
        codes += group;
    }
    return codes;
}

struct Output {
    fs::path file;
    std::string bytes;
};

// Resolves the key lists of a section's lessons and draws their texts.
void WriteSection(const Section& section, const fs::path& folder, std::vector<Output>& outputs)
{
    if (section.lessons.empty())
        Error(section.line, "the section " + section.name + " has no lessons");
    Presses introduced;
    for (const Lesson& lesson : section.lessons) {
        const int errors = g_nErrors;
        const Presses& name = lesson.newKeys.empty() ? lesson.nameKeys : lesson.newKeys;
        if (lesson.newKeys.empty() == lesson.nameKeys.empty())
            Error(lesson.line, "a lesson has either \"new\" or \"name\"");
        if (name.size() > kMaxNameKeys)
            Error(lesson.line, "a lesson's name has at most " + std::to_string(kMaxNameKeys) + " keys");
        for (const Press& press : lesson.newKeys) {
            if (Contains(introduced, press))
                Error(lesson.line, "a key is introduced twice in the section");
            AddUnique(introduced, press);
        }
        // "learned": the base and every key introduced so far.
        Presses learned = section.base;
        for (const Press& press : introduced)
            AddUnique(learned, press);
        Presses pool;
        if (!lesson.keysGiven || lesson.keysLearned)
            pool = learned;
        for (const Press& press : lesson.keys)
            AddUnique(pool, press);
        for (const Press& press : lesson.newKeys)
            AddUnique(pool, press);
        // Capitals come from the shifted keys introduced so far.
        Presses capitals;
        for (const Press& press : introduced)
            if (press.shift)
                capitals.push_back(press);

        if (lesson.length == 0)
            Error(lesson.line, "the lesson has no length");
        else if (lesson.drill.size() > lesson.length || lesson.length == lesson.drill.size() + 1)
            Error(lesson.line, "the drill does not leave a whole group's room in the length");
        if (lesson.capitals != 0 && capitals.empty())
            Error(lesson.line, "capitals without any shifted key introduced");
        // Drill and words use only the lesson's keys.
        Presses allowed = pool;
        AddUnique(allowed, Press{kSpaceScan, false});
        for (const Press& press : capitals)
            AddUnique(allowed, press);
        if (lesson.capitals < 0)
            for (const Press& press : pool)
                AddUnique(allowed, Press{press.scan, true});
        auto learnedOnly = [&](const Presses& text) {
            return std::find_if(text.begin(), text.end(),
                                [&](const Press& p) { return !Contains(allowed, p); }) == text.end();
        };
        if (!learnedOnly(lesson.drill))
            Error(lesson.drillLine, "the drill uses a key the lesson has not learned");
        for (size_t i = 0; i < lesson.words.size(); ++i)
            if (!learnedOnly(lesson.words[i]))
                Error(lesson.wordLines[i],
                      "the word \"" + lesson.wordTexts[i] + "\" uses a key the lesson has not learned");
        if (g_nErrors != errors)
            continue;

        Writer writer(lesson, pool, capitals, Seed(section.name, lesson.order));
        const Presses text = writer.Text();
        wchar_t file[TK::CKeyCodeText::ORDER_CHARS + kMaxNameKeys * TK::CKeyCodeText::GROUP_CHARS + 1];
        TK::CKeyCodeText::WriteName(file, sizeof(file) / sizeof(file[0]), lesson.order,
                                    KeyCodes(name).c_str());
        outputs.push_back(Output{folder / (std::wstring(file) + L".txt"), Utf8(KeyCodes(text))});
    }
}

std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes a file; a lesson that already holds these bytes is left as it is.
bool WriteFile(const fs::path& file, const std::string& bytes, bool keepEqual = true)
{
    std::error_code ec;
    if (keepEqual && fs::is_regular_file(file, ec) && ReadFile(file) == bytes)
        return true;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        Error(0, "cannot write " + Utf8(file.wstring()));
        return false;
    }
    return true;
}

// Lessons the description no longer names leave the section folders.
void RemoveStale(const std::vector<Output>& outputs, const std::set<fs::path>& folders)
{
    std::set<fs::path> written;
    for (const Output& output : outputs)
        written.insert(output.file);
    for (const fs::path& folder : folders) {
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file() && it->path().extension() == L".txt" && !written.count(it->path()))
                fs::remove(it->path(), ec);
    }
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: tastiro_lessongen <description> <destination> [<list file>]\n");
        return 2;
    }
    const fs::path description(argv[1]);
    const fs::path destination(argv[2]);
    g_File = Utf8(description.wstring());
    std::ifstream in(description, std::ios::binary);
    if (!in) {
        Error(0, "cannot be read");
        return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Parser parser;
    std::vector<Output> outputs;
    std::set<fs::path> folders;
    if (parser.Parse(text))
        for (const Section& section : parser.m_Sections) {
            const fs::path folder = destination / std::wstring(section.name.begin(), section.name.end());
            folders.insert(folder);
            WriteSection(section, folder, outputs);
        }
    // Nothing is written from a faulty description.
    if (g_nErrors == 0) {
        std::string list;
        for (const Output& output : outputs) {
            WriteFile(output.file, output.bytes);
            list += Utf8(output.file.lexically_relative(destination).wstring()) + "\n";
        }
        RemoveStale(outputs, folders);
        if (argc == 4 && g_nErrors == 0)
            WriteFile(argv[3], list, false); // the build's stamp: always new
    }
    if (g_nErrors > 0) {
        std::fprintf(stderr, "tastiro_lessongen: %d error(s)\n", g_nErrors);
        return 1;
    }
    return 0;
}
