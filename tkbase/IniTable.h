// An ordered key/value table of an INI text file (the settings file and the
// interface languages). Section headers are entries too: their key is the
// header text with its brackets and their wide value is the marker "H".
// Lookups search the whole table by key and ignore sections.
#pragma once

#include "tkbase/Export.h"

#include <string>
#include <vector>

namespace TK {

class TKBASE_API CIniTable {
public:
    // An empty table; with a path, the file is loaded (a failure is not
    // reported).
    explicit CIniTable(const wchar_t* path = nullptr);
    CIniTable(const CIniTable& other);
    CIniTable& operator=(const CIniTable& other);
    virtual ~CIniTable();

    // Replaces the table by the file's entries. 0 when the file cannot be
    // opened or is larger than MAX_FILE_SIZE (the table stays as it was),
    // else 1 (a failed read leaves the table empty).
    int Load(const wchar_t* path);

    // Writes the table to the file (ANSI code page, CR LF between lines, no
    // final line break), replacing it crash-safely. 0 when that fails (the
    // old file stays), else 1.
    int Save(const wchar_t* path) const;

    // The value of the first entry with this key; an empty text when none.
    // The pointer stays valid until the table is changed.
    const wchar_t* GetW(const char* key) const;
    const wchar_t* GetW(const std::string& key) const;
    const char* GetA(const char* key) const;
    const char* GetA(const std::string& key) const;

    // For the first entry with this key: 1 when its wide value equals
    // `value`, 0 when not; -1 when no entry has the key.
    int Is(const char* key, const std::wstring& value) const;
    int Is(const std::string& key, const std::wstring& value) const;

    // Sets the value of the first entry with this key and returns 1; 0 (and
    // nothing created) when the key is missing.
    int Set(const char* key, const wchar_t* value);
    int Set(const std::string& key, const std::wstring& value);

    // Appends a key at the end, without looking for an existing one.
    void CreateKey(const char* key, const wchar_t* value);
    void CreateKey(const std::string& key, const std::wstring& value);

    // Appends a section header; `name` is the full header text ("[Wizard]").
    void CreateSection(const char* name);
    void CreateSection(const std::string& name);

    enum { MAX_FILE_SIZE = 1024 * 1024 }; // bytes; larger files are refused

private:
    struct SEntry {
        std::string key;
        std::string valueA;  // the value in the ANSI code page
        std::wstring valueW; // the value as UTF-16; "H" for a header
        bool header;         // a header, whatever a key's value may read
    };

    static const size_t NOT_FOUND = static_cast<size_t>(-1);

    size_t Find(const std::string& key) const; // index of the first match
    void Append(const std::string& key, const std::wstring& value);
    void AppendHeader(const std::string& name);
    void Parse(const std::string& bytes);

    std::vector<SEntry> m_Entries;
};

} // namespace TK
