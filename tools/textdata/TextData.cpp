// Build-time tool: turns the readable UTF-8 sources of the lessons and the
// interface languages into the files the program reads, in code page 1252.
//
//   tastiro_textdata lessons  <source folder> <destination folder>
//   tastiro_textdata language <source folder> <destination folder>
//
// "lessons" converts every .txt file of the source tree, folding line
// breaks the way the program folds them when it reads a lesson, so that the
// staged file is exactly the text the program types; lessons that have no
// source any more leave the course folders. "language" converts
// every .ini file of the source folder into the INI form the program's
// reader expects. Any text the program could not read as written fails the
// build with the file, the line and the reason.
#include "tkbase/Platform.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const UINT kCodePage = 1252;
const size_t kMaxLessonBytes = 8191; // the lesson's byte text holds 8191 bytes
const size_t kMaxValueBytes = 255;   // an INI value's narrow area holds 255 bytes
const size_t kMaxIniBytes = 1 << 20; // the INI reader refuses larger files

int g_nErrors = 0;

std::string Utf8(const std::wstring& text)
{
    if (text.empty())
        return std::string();
    int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                   nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &out[0], size,
                        nullptr, nullptr);
    return out;
}

void Error(const fs::path& file, int line, const std::string& message)
{
    std::string where = Utf8(file.wstring());
    if (line > 0)
        where += ":" + std::to_string(line);
    std::fprintf(stderr, "%s: error: %s\n", where.c_str(), message.c_str());
    ++g_nErrors;
}

std::string CodePoint(wchar_t ch)
{
    char text[16];
    std::snprintf(text, sizeof(text), "U+%04X", static_cast<unsigned>(ch));
    return text;
}

bool ReadBytes(const fs::path& file, std::string& bytes)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Error(file, 0, "cannot be read");
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool WriteBytes(const fs::path& file, const std::string& bytes)
{
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        Error(file, 0, "cannot be written");
        return false;
    }
    return true;
}

// UTF-8 source text to UTF-16; a byte-order mark or a broken sequence is an
// error, since the program's files carry neither.
bool DecodeUtf8(const fs::path& file, const std::string& bytes, std::wstring& text)
{
    text.clear();
    if (bytes.empty())
        return true;
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        Error(file, 1, "starts with a byte-order mark; save it as UTF-8 without one");
        return false;
    }
    int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(),
                                   static_cast<int>(bytes.size()), nullptr, 0);
    if (size <= 0) {
        Error(file, 0, "is not valid UTF-8");
        return false;
    }
    text.resize(static_cast<size_t>(size));
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(),
                        static_cast<int>(bytes.size()), &text[0], size);
    return true;
}

// One character in code page 1252, or false when the code page lacks it.
bool ToAnsiChar(wchar_t ch, char& out)
{
    if (ch >= 0xD800 && ch <= 0xDFFF)
        return false;
    BOOL usedDefault = FALSE;
    char buffer[4] = {};
    int n = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, &ch, 1, buffer, sizeof(buffer),
                                nullptr, &usedDefault);
    if (n != 1 || usedDefault)
        return false;
    out = buffer[0];
    return true;
}

// Converts one line (or a whole text) to code page 1252, reporting the
// first character the code page cannot hold.
bool ToAnsi(const fs::path& file, int line, const std::wstring& text, std::string& out)
{
    out.clear();
    for (wchar_t ch : text) {
        char byte = 0;
        if (!ToAnsiChar(ch, byte)) {
            Error(file, line, "the character " + CodePoint(ch) + " is not in code page 1252");
            return false;
        }
        out += byte;
    }
    return true;
}

// The program's own folding of line breaks: CR dropped; LF becomes one
// space unless it would come first, comes last, or follows a space.
std::wstring FoldLineBreaks(const std::wstring& text)
{
    std::wstring out;
    for (size_t i = 0; i < text.size(); ++i) {
        wchar_t ch = text[i];
        if (ch == L'\r')
            continue;
        if (ch == L'\n') {
            if (out.empty() || i + 1 == text.size() || out.back() == L' ')
                continue;
            ch = L' ';
        }
        out += ch;
    }
    return out;
}

int LineOf(const std::wstring& text, size_t offset)
{
    int line = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i)
        if (text[i] == L'\n')
            ++line;
    return line;
}

void ConvertLesson(const fs::path& source, const fs::path& destination)
{
    std::wstring name = source.stem().wstring();
    if (name.empty() || name.find(L'.') != std::wstring::npos) {
        Error(source, 0, "a lesson's name must not be empty or hold a period");
        return;
    }
    std::string nameBytes;
    if (!ToAnsi(source, 0, name, nameBytes))
        return;

    std::string bytes;
    std::wstring text;
    if (!ReadBytes(source, bytes) || !DecodeUtf8(source, bytes, text))
        return;
    // A final line break is an editor's habit, not part of the lesson.
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r'))
        text.pop_back();
    for (size_t i = 0; i < text.size(); ++i) {
        wchar_t ch = text[i];
        if ((ch < 0x20 && ch != L'\n' && ch != L'\r') || ch == 0x7F) {
            Error(source, LineOf(text, i), "holds the control character " + CodePoint(ch));
            return;
        }
        if (ch == L' ' && (i + 1 == text.size() || text[i + 1] == L' ' || text[i + 1] == L'\r' ||
                           text[i + 1] == L'\n')) {
            Error(source, LineOf(text, i), "has a space at a line end or two spaces in a row");
            return;
        }
    }
    std::wstring folded = FoldLineBreaks(text);
    if (folded.empty()) {
        Error(source, 0, "is empty");
        return;
    }
    if (folded.front() == L' ' || folded.find(L"  ") != std::wstring::npos) {
        Error(source, 0, "folds into a text with a leading space or two spaces in a row");
        return;
    }
    std::string ansi;
    if (!ToAnsi(source, 0, folded, ansi))
        return;
    if (ansi.size() > kMaxLessonBytes) {
        Error(source, 0, "holds " + std::to_string(ansi.size()) + " bytes; a lesson holds at most " +
                             std::to_string(kMaxLessonBytes));
        return;
    }
    WriteBytes(destination, ansi);
}

// A lesson renamed or removed in the sources must not stay in the course,
// so the lessons of every course folder that the sources hold are exactly
// its sources. Other folders (the user's own lessons) are left alone.
void RemoveStaleLessons(const fs::path& sourceRoot, const fs::path& destinationRoot,
                        const std::set<fs::path>& folders)
{
    for (const fs::path& folder : folders) {
        std::error_code ec;
        for (fs::directory_iterator it(destinationRoot / folder, ec), end; !ec && it != end;
             it.increment(ec)) {
            fs::path relative = folder / it->path().filename();
            if (it->is_regular_file() && it->path().extension() == L".txt" &&
                !fs::exists(sourceRoot / relative))
                fs::remove(it->path(), ec);
        }
    }
}

void ConvertLessons(const fs::path& sourceRoot, const fs::path& destinationRoot)
{
    std::error_code ec;
    std::set<fs::path> folders;
    for (fs::recursive_directory_iterator it(sourceRoot, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file())
            continue;
        fs::path relative = fs::relative(it->path(), sourceRoot);
        folders.insert(relative.parent_path());
        if (it->path().extension() != L".txt") {
            Error(it->path(), 0, "is not a lesson (.txt) file");
            continue;
        }
        ConvertLesson(it->path(), destinationRoot / relative);
    }
    if (ec)
        Error(sourceRoot, 0, "cannot be listed: " + ec.message());
    else
        RemoveStaleLessons(sourceRoot, destinationRoot, folders);
}

bool HasAny(const std::wstring& text, const wchar_t* chars)
{
    return text.find_first_of(chars) != std::wstring::npos;
}

// One language file: section headers and "key = value" lines, in the form
// the program's INI writer produces (a blank line before every header but
// the first, CR LF between lines, none after the last).
void ConvertLanguage(const fs::path& source, const fs::path& destination)
{
    std::string bytes;
    std::wstring text;
    if (!ReadBytes(source, bytes) || !DecodeUtf8(source, bytes, text))
        return;

    std::string out;
    std::set<std::wstring> keys;
    bool sawHeader = false;
    int errors = g_nErrors;
    size_t start = 0;
    for (int line = 1; start <= text.size(); ++line) {
        size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos)
            end = text.size();
        std::wstring row = text.substr(start, end - start);
        start = end + 1;
        if (!row.empty() && row.back() == L'\r')
            row.pop_back();
        // Blank lines and ";" comment lines stay in the source only.
        if (row.empty() || row[0] == L';')
            continue;
        std::string rowBytes;
        if (!ToAnsi(source, line, row, rowBytes))
            continue;
        if (row[0] == L'[') {
            if (row.size() < 3 || row.back() != L']' || HasAny(row.substr(1, row.size() - 2), L"[]= ")) {
                Error(source, line, "a section header is one word in brackets");
                continue;
            }
            if (!out.empty())
                out += "\r\n\r\n";
            out += rowBytes;
            sawHeader = true;
            continue;
        }
        // Before the first header the reader keeps spaces in keys.
        if (!sawHeader) {
            Error(source, line, "the file must start with a section header");
            continue;
        }
        size_t equals = row.find(L" = ");
        if (equals == std::wstring::npos) {
            Error(source, line, "expected \"key = value\" with a space on each side of \"=\"");
            continue;
        }
        std::wstring key = row.substr(0, equals);
        std::wstring value = row.substr(equals + 3);
        if (key.empty() || HasAny(key, L" []=\t")) {
            Error(source, line, "a key is one word without brackets or \"=\"");
            continue;
        }
        if (value.empty() || value.front() == L' ' || value.back() == L' ') {
            Error(source, line, "a value must not be empty or start or end with a space");
            continue;
        }
        if (HasAny(value, L"[=\t")) {
            Error(source, line, "a value must not hold \"[\", \"=\" or a tab");
            continue;
        }
        std::string valueBytes;
        ToAnsi(source, line, value, valueBytes);
        if (valueBytes.size() > kMaxValueBytes) {
            Error(source, line, "the value holds " + std::to_string(valueBytes.size()) +
                                    " bytes; at most " + std::to_string(kMaxValueBytes) + " fit");
            continue;
        }
        if (!keys.insert(key).second) {
            Error(source, line, "the key " + Utf8(key) + " occurs twice");
            continue;
        }
        out += "\r\n" + rowBytes;
    }
    if (keys.empty())
        Error(source, 0, "holds no keys");
    if (out.size() > kMaxIniBytes)
        Error(source, 0, "converts to " + std::to_string(out.size()) + " bytes; the reader reads only " +
                             std::to_string(kMaxIniBytes));
    if (g_nErrors == errors)
        WriteBytes(destination, out);
}

void ConvertLanguages(const fs::path& sourceRoot, const fs::path& destinationRoot)
{
    std::error_code ec;
    for (fs::directory_iterator it(sourceRoot, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == L".ini")
            ConvertLanguage(it->path(), destinationRoot / it->path().filename());
    }
    if (ec)
        Error(sourceRoot, 0, "cannot be listed: " + ec.message());
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    std::wstring mode = argc == 4 ? argv[1] : L"";
    if (mode != L"lessons" && mode != L"language") {
        std::fprintf(stderr, "usage: tastiro_textdata lessons|language <source> <destination>\n");
        return 2;
    }
    fs::path source(argv[2]);
    fs::path destination(argv[3]);
    if (!fs::is_directory(source)) {
        Error(source, 0, "is not a folder");
        return 1;
    }
    if (mode == L"lessons")
        ConvertLessons(source, destination);
    else
        ConvertLanguages(source, destination);
    if (g_nErrors > 0) {
        std::fprintf(stderr, "tastiro_textdata: %d error(s)\n", g_nErrors);
        return 1;
    }
    return 0;
}
