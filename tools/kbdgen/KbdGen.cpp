// Build-time tool: writes the keyboard descriptions (".kbd") and the colour
// schemes of the on-screen keyboard from their readable sources.
//
//   tastiro_kbdgen keyboards <folder> <list file> <description>...
//   tastiro_kbdgen schemes <schemes> <output .bmp>
//
// Each description gives <folder>\<its keyboard's name>.kbd; the list file,
// written last, names them (one a line) and is the build's record of the
// run (the names hold "#", which a build rule cannot name as outputs).
// A keyboard is built key by key through the keyboard's own editing
// interface and written by its Save, so every byte of a ".kbd" file comes
// from the program's writer. The description names the keyboard and lists
// its rows from the top, left to right; ";" starts a comment:
//   name <text>
//   key <scan code, hex> <half length> <finger> <hand> [<half height>]
//   gap <half length> [<half height>]
//   end [<half height>]            (closes a row)
// Half sizes are in keyboard units (20 for a common key); fingers 0 little,
// 1 ring, 2 middle, 3 index, 4 index (far column), 5 thumb; hands 0 both
// thumbs, 1 right, 2 left, 3 the left Shift key, 4 the right Shift key.
// A description without both Shift keys or both home keys (F and J, scan
// codes 21 and 24) is refused.
//
// The schemes file holds one scheme a line, "<name>: " then 17 colours as
// RRGGBB (finger colours 0-5, their second shades, lit key upper-left and
// lower-right, background, caption, lit caption). The picture has one row
// per scheme, scheme n in stored row n, one pixel per colour.
// A faulty source writes nothing and fails with its line and reason.
#include "tkbase/Platform.h"
#include "tktutor/views/Keyboard.h"

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string g_File;
int g_nErrors = 0;

void Error(int line, const std::string& message)
{
    std::fprintf(stderr, "%s:%d: error: %s\n", g_File.c_str(), line, message.c_str());
    ++g_nErrors;
}

std::string Narrow(const wchar_t* text)
{
    std::string out;
    for (; text && *text; ++text)
        out += *text < 0x80 ? static_cast<char>(*text) : '?';
    return out;
}

bool ReadLines(const wchar_t* path, std::vector<std::string>& lines)
{
    g_File = Narrow(path);
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    if (!in) {
        Error(0, "cannot be read");
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        const size_t comment = line.find(';');
        if (comment != std::string::npos)
            line.erase(comment);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        lines.push_back(line);
    }
    return true;
}

// A whole number within [low, high]; false otherwise.
bool Number(const std::string& word, int base, long low, long high, long& value)
{
    char* end = nullptr;
    value = std::strtol(word.c_str(), &end, base);
    return !word.empty() && *end == 0 && value >= low && value <= high;
}

std::wstring Wide(long value)
{
    return std::to_wstring(value);
}

// Builds the keyboard of a description into `keyboard`; 0 on success.
int BuildKeyboard(const wchar_t* source, TK::CKeyboard& keyboard)
{
    std::vector<std::string> lines;
    if (!ReadLines(source, lines))
        return 1;
    bool named = false;
    int openRow = 0; // keys since the last row end
    for (size_t n = 0; n < lines.size(); ++n) {
        const int line = static_cast<int>(n + 1);
        std::istringstream words(lines[n]);
        std::string command;
        if (!(words >> command))
            continue;
        if (command == "name") {
            std::string name;
            std::getline(words >> std::ws, name);
            // The name is the file's name as well.
            if (name.empty() || name.find_first_of("\\/:*?\"<>|") != std::string::npos)
                Error(line, "a name that can be a file name is needed");
            keyboard.SetName(std::wstring(name.begin(), name.end()).c_str());
            named = true;
            continue;
        }
        std::vector<std::string> args;
        for (std::string word; words >> word;)
            args.push_back(word);
        long scan = 0, length = 0, finger = 0, hand = 0, height = 20;
        bool ok = false;
        if (command == "key") {
            ok = (args.size() == 4 || args.size() == 5) && Number(args[0], 16, 0, 0xFF, scan) &&
                 Number(args[1], 10, 1, 500, length) && Number(args[2], 10, 0, 5, finger) &&
                 Number(args[3], 10, 0, 4, hand) &&
                 (args.size() == 4 || Number(args[4], 10, 1, 200, height));
            if (ok)
                keyboard.AddKey(Wide(scan).c_str(), Wide(length).c_str(), Wide(height).c_str(), 0,
                                static_cast<int>(finger), static_cast<int>(hand));
            ++openRow;
        } else if (command == "gap") {
            ok = (args.size() == 1 || args.size() == 2) && Number(args[0], 10, 1, 500, length) &&
                 (args.size() == 1 || Number(args[1], 10, 1, 200, height));
            if (ok)
                keyboard.AddKey(L"0", Wide(length).c_str(), Wide(height).c_str(), 2, 0, 0);
        } else if (command == "end") {
            ok = args.size() <= 1 && (args.empty() || Number(args[0], 10, 1, 200, height));
            if (ok && !openRow)
                Error(line, "a row needs a key");
            if (ok)
                keyboard.AddKey(L"0", L"0", Wide(height).c_str(), 4, 0, 0);
            openRow = 0;
        } else {
            Error(line, "unknown line \"" + command + "\"");
            continue;
        }
        if (!ok)
            Error(line, "wrong numbers for \"" + command + "\"");
    }
    const int last = static_cast<int>(lines.size());
    if (!named)
        Error(last, "the keyboard has no name");
    if (openRow)
        Error(last, "the last row is not closed by \"end\"");
    // The roles are found the way loading finds them.
    std::ostringstream written;
    keyboard.Serialize(written);
    std::istringstream record(written.str());
    keyboard.Serialize(record);
    if (!keyboard.GetLeftShift() || !keyboard.GetRightShift())
        Error(last, "both Shift keys (hands 3 and 4) are needed");
    if (!keyboard.GetLeftHome() || !keyboard.GetRightHome())
        Error(last, "both home keys (scan codes 21 and 24) are needed");
    return g_nErrors ? 1 : 0;
}

void PutUL(std::string& out, unsigned long value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

int BuildSchemes(const wchar_t* source, const wchar_t* output)
{
    std::vector<std::string> lines;
    if (!ReadLines(source, lines))
        return 1;
    const int columns = TK::CKeyboard::PALETTE_SIZE;
    std::vector<std::vector<unsigned long>> schemes;
    for (size_t n = 0; n < lines.size(); ++n) {
        const size_t colon = lines[n].find(':');
        if (lines[n].find_first_not_of(" \t") == std::string::npos)
            continue;
        if (colon == std::string::npos || colon == 0) {
            Error(static_cast<int>(n + 1), "\"<name>: <colours>\" expected");
            continue;
        }
        std::istringstream words(lines[n].substr(colon + 1));
        std::vector<unsigned long> colours;
        for (std::string word; words >> word;) {
            long value = 0;
            if (word.size() != 6 || !Number(word, 16, 0, 0xFFFFFF, value))
                Error(static_cast<int>(n + 1), "\"" + word + "\" is no RRGGBB colour");
            colours.push_back(static_cast<unsigned long>(value));
        }
        if (colours.size() != static_cast<size_t>(columns))
            Error(static_cast<int>(n + 1), "a scheme has " + std::to_string(columns) + " colours");
        schemes.push_back(colours);
    }
    if (schemes.empty())
        Error(static_cast<int>(lines.size()), "no scheme");
    if (g_nErrors)
        return 1;
    // A 24-bit bottom-up BMP: stored row n is scheme n.
    const int stride = (columns * 3 + 3) / 4 * 4;
    const unsigned long imageSize = static_cast<unsigned long>(stride * schemes.size());
    std::string bytes = "BM";
    PutUL(bytes, 54 + imageSize, 4);
    PutUL(bytes, 0, 4);
    PutUL(bytes, 54, 4);
    PutUL(bytes, 40, 4);
    PutUL(bytes, columns, 4);
    PutUL(bytes, static_cast<unsigned long>(schemes.size()), 4);
    PutUL(bytes, 1, 2);
    PutUL(bytes, 24, 2);
    PutUL(bytes, 0, 4); // BI_RGB
    PutUL(bytes, imageSize, 4);
    PutUL(bytes, 2835, 4); // 72 dpi
    PutUL(bytes, 2835, 4);
    PutUL(bytes, 0, 4);
    PutUL(bytes, 0, 4);
    for (const std::vector<unsigned long>& scheme : schemes) {
        std::string row;
        for (unsigned long colour : scheme) {
            row += static_cast<char>(colour & 0xFF);         // blue
            row += static_cast<char>((colour >> 8) & 0xFF);  // green
            row += static_cast<char>((colour >> 16) & 0xFF); // red
        }
        row.resize(static_cast<size_t>(stride), '\0');
        bytes += row;
    }
    std::ofstream out(std::filesystem::path(output), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: error: cannot be written\n", Narrow(output).c_str());
        return 1;
    }
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc >= 5 && std::wcscmp(argv[1], L"keyboards") == 0) {
        // Every description is read before anything is written.
        std::vector<std::unique_ptr<TK::CKeyboard>> keyboards;
        for (int i = 4; i < argc; ++i) {
            keyboards.push_back(std::make_unique<TK::CKeyboard>());
            if (BuildKeyboard(argv[i], *keyboards.back()))
                return 1;
        }
        std::string list;
        for (const auto& keyboard : keyboards) {
            const std::wstring file = std::wstring(keyboard->GetName()) + L".kbd";
            const std::filesystem::path output = std::filesystem::path(argv[2]) / file;
            if (!keyboard->Save(output.wstring().c_str())) {
                std::fprintf(stderr, "%s: error: cannot be written\n",
                             Narrow(output.wstring().c_str()).c_str());
                return 1;
            }
            list += Narrow(file.c_str()) + "\n";
        }
        std::ofstream out(std::filesystem::path(argv[3]), std::ios::binary | std::ios::trunc);
        out << list;
        out.close();
        return out ? 0 : 1;
    }
    if (argc == 4 && std::wcscmp(argv[1], L"schemes") == 0)
        return BuildSchemes(argv[2], argv[3]);
    std::fprintf(stderr, "usage: tastiro_kbdgen keyboards <folder> <list file> <description>...\n"
                         "       tastiro_kbdgen schemes <schemes> <output .bmp>\n");
    return 2;
}
