/*
 * Reads ANSI INI text into an ordered list of entries and writes the list back. Load hands the
 * file's bytes to Parse, which adds entries through Append and AppendHeader; Save joins them into
 * one text for SafeSave. An entry holds its value both as ANSI bytes and as UTF-16, so whatever
 * changes one form must change the other. Lookups go through Find, so the first of several equal
 * keys answers, and a header can be found by its bracketed text. The pointer overloads turn null
 * into an empty text and forward.
 */
#include "tkbase/IniTable.h"

#include "tkbase/Files.h"
#include "tkbase/HandleOwners.h"
#include "tkbase/Platform.h"
#include "tkbase/SafeSave.h"

namespace TK {

namespace {

// Save tells a header by the entry's flag, not by this mark, since the value of an ordinary key
// may also read "H".
const wchar_t HEADER_MARK[] = L"H";

// Converts in two calls: the first measures, the second fills. The length is passed explicitly, so
// no terminator is counted, and a failed measurement gives an empty text.
std::string ToAnsi(const std::wstring& text)
{
    // The conversion call treats a length of 0 as an error, so an empty text is answered here.
    if (text.empty())
        return std::string();
    int size = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr,
                                   0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size > 0 ? size : 0), '\0');
    if (size > 0)
        WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &out[0], size,
                            nullptr, nullptr);
    return out;
}

// Measures and then fills, like ToAnsi; a failed measurement gives an empty text.
std::wstring FromAnsi(const std::string& text)
{
    if (text.empty())
        return std::wstring();
    int size = MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, text.data(),
                                   static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(size > 0 ? size : 0), L'\0');
    if (size > 0)
        MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, text.data(), static_cast<int>(text.size()),
                            &out[0], size);
    return out;
}

std::string KeyText(const char* key)
{
    return key ? std::string(key) : std::string();
}

std::wstring ValueText(const wchar_t* value)
{
    return value ? std::wstring(value) : std::wstring();
}

// Reads the whole file into `bytes`; false when the read fails.
bool ReadAll(HANDLE file, size_t size, std::string& bytes)
{
    bytes.resize(size);
    size_t done = 0;
    while (done < size) {
        DWORD read = 0;
        if (!ReadFile(file, &bytes[done], static_cast<DWORD>(size - done), &read, nullptr))
            return false;
        // A read of 0 bytes is the end of the file, met early if it shrank after being measured;
        // without the break the loop would not end.
        if (read == 0)
            break;
        done += read;
    }
    // Cuts off the zero bytes of the first resize that no read has filled.
    bytes.resize(done);
    return true;
}

} // namespace

CIniTable::CIniTable(const wchar_t* path)
{
    if (path)
        Load(path);
}

CIniTable::CIniTable(const CIniTable& other) = default;

CIniTable& CIniTable::operator=(const CIniTable& other) = default;

CIniTable::~CIniTable() = default;

int CIniTable::Load(const wchar_t* path)
{
    CFileHandle file(OpenFileRead(path));
    if (!file.IsValid())
        return 0;
    LARGE_INTEGER size;
    // Both tests come before the clear, so a refused file leaves the old table in place. The limit
    // also keeps the size within the DWORD that ReadFile takes.
    if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart > MAX_FILE_SIZE)
        return 0;
    m_Entries.clear();
    std::string bytes;
    if (ReadAll(file.Get(), static_cast<size_t>(size.QuadPart), bytes))
        Parse(bytes);
    return 1;
}

// One pass: "[...]" is a header, "key = value" a key. The byte after "]" and
// the one after "=" are dropped unless they end the line; spaces are dropped
// from the first line end on until the next "=", so keys lose their spaces
// and values keep them. Every line end (CR, LF, CR LF or the end of the
// bytes) ends the line, so files with any line ends read alike and an empty
// value never joins the next line.
void CIniTable::Parse(const std::string& bytes)
{
    // `text` gathers the piece being read: a header, a key or, after "=", a value. `key` keeps the
    // finished key until the line ends.
    std::string text;
    std::string key;
    bool inHeader = false;
    bool skipSpaces = false;
    auto isLineEnd = [&](size_t i) {
        return i < bytes.size() && (bytes[i] == '\r' || bytes[i] == '\n');
    };
    // A key without a value and a header left open make no entry.
    auto endLine = [&]() {
        // A line without "=" arrives here with its text and an empty key, and is stored that way.
        if (!text.empty() && !inHeader)
            Append(key, FromAnsi(text));
        text.clear();
        key.clear();
        inHeader = false;
        skipSpaces = true;
    };
    // On a second line "a b = c d" the spaces before "=" are skipped, which gives the key "ab";
    // the space after "=" is stepped over, and the value keeps its own space as "c d".
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (byte == '\r' || byte == '\n') {
            // CR LF comes here twice; the second call finds no text and adds nothing.
            endLine();
        } else if (skipSpaces && byte == ' ') {
            continue;
        } else if (!inHeader && byte == '[') {
            inHeader = true;
            text = "[";
        } else if (inHeader && byte != ']') {
            text += byte;
        } else if (inHeader) {
            text += ']';
            inHeader = false;
            skipSpaces = true;
            AppendHeader(text);
            text.clear();
            if (!isLineEnd(i + 1))
                ++i;
        } else if (byte == '=') {
            key = text;
            text.clear();
            skipSpaces = false;
            if (!isLineEnd(i + 1))
                ++i; // the space Save writes there
        } else {
            text += byte;
        }
    }
    // The last line may lack a line break, so it is ended here; after a final break there is no
    // text left to add.
    endLine();
}

// Line breaks go between entries, not after the last. The entries "[A]", k with value v, and "[B]"
// give "[A]", "k = v", a blank line and "[B]".
int CIniTable::Save(const wchar_t* path) const
{
    std::string out;
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        const SEntry& entry = m_Entries[i];
        if (entry.header) {
            // A blank line before every header but a first one.
            if (!out.empty())
                out += "\r\n";
            out += entry.key;
        } else {
            out += entry.key;
            // Parse drops exactly one byte after "=", so a value that itself begins with a space
            // gets that space back on loading.
            out += " = ";
            out += entry.valueA;
        }
        if (i + 1 < m_Entries.size())
            out += "\r\n";
    }
    return SafeSave(path, out);
}

// Compares exactly, case included, from the front. NOT_FOUND is the largest size_t, which no entry
// can have as its index.
size_t CIniTable::Find(const std::string& key) const
{
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        if (m_Entries[i].key == key)
            return i;
    }
    return NOT_FOUND;
}

// The ANSI form is made from the wide value, so for a loaded entry it has gone from the file's
// bytes to UTF-16 and back.
void CIniTable::Append(const std::string& key, const std::wstring& value)
{
    m_Entries.push_back(SEntry{key, ToAnsi(value), value, false});
}

void CIniTable::AppendHeader(const std::string& name)
{
    m_Entries.push_back(SEntry{name, std::string(), HEADER_MARK, true});
}

const wchar_t* CIniTable::GetW(const char* key) const
{
    return GetW(KeyText(key));
}

// Points into the entry's own string, or to a literal when the key is missing, so the result is
// never null.
const wchar_t* CIniTable::GetW(const std::string& key) const
{
    size_t index = Find(key);
    return index != NOT_FOUND ? m_Entries[index].valueW.c_str() : L"";
}

const char* CIniTable::GetA(const char* key) const
{
    return GetA(KeyText(key));
}

const char* CIniTable::GetA(const std::string& key) const
{
    size_t index = Find(key);
    return index != NOT_FOUND ? m_Entries[index].valueA.c_str() : "";
}

int CIniTable::Is(const char* key, const std::wstring& value) const
{
    return Is(KeyText(key), value);
}

int CIniTable::Is(const std::string& key, const std::wstring& value) const
{
    size_t index = Find(key);
    if (index == NOT_FOUND)
        return -1;
    return m_Entries[index].valueW == value ? 1 : 0;
}

int CIniTable::Set(const char* key, const wchar_t* value)
{
    return Set(KeyText(key), ValueText(value));
}

// Both forms are replaced together: Is and GetW read the wide one, GetA and Save the ANSI one. A
// header found by its text stays a header, as its flag is not touched.
int CIniTable::Set(const std::string& key, const std::wstring& value)
{
    size_t index = Find(key);
    if (index == NOT_FOUND)
        return 0;
    m_Entries[index].valueW = value;
    m_Entries[index].valueA = ToAnsi(value);
    return 1;
}

void CIniTable::CreateKey(const char* key, const wchar_t* value)
{
    Append(KeyText(key), ValueText(value));
}

void CIniTable::CreateKey(const std::string& key, const std::wstring& value)
{
    Append(key, value);
}

void CIniTable::CreateSection(const char* name)
{
    AppendHeader(KeyText(name));
}

void CIniTable::CreateSection(const std::string& name)
{
    AppendHeader(name);
}

} // namespace TK
