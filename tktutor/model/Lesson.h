// One entry of the lesson library: a lesson, whose text lives in a ".txt"
// file named after it, or a section node standing for a folder of lessons.
// Lessons of the sections "Letter", "Capital" and "DigitSymbol" store key
// positions instead of characters (key-code lessons): their texts and names
// are translated with the active keyboard layout when first read, and back
// to key codes when saved.
#pragma once

#include "tkbase/String.h"
#include "tktutor/Export.h"

#include <string>

namespace TK {

class TKTUTOR_API CLesson {
public:
    enum {
        TEXT_SIZE = 8192, // bytes of the byte text, its 0 included
    };

    CLesson();

    // Reads folder\systemName with the extension ".txt" (replacing one the
    // name has): at most TEXT_SIZE - 1 bytes, cut at a character boundary,
    // line breaks folded into single spaces. 0 when the file does not open.
    int Load(const wchar_t* folder, const wchar_t* systemName);
    // Replace the text (folded and cut the same way). SetTextW converts to
    // the ANSI code page first.
    void SetTextA(const char* text);
    void SetTextW(const wchar_t* text);
    // Forgets the text, so that the next read loads (and translates) it again.
    void RemoveText();

    // The readers load the text when it is empty and translate a key-code
    // lesson's text once per loading; a text that cannot be translated is
    // shown as stored, without another try until it is loaded again. An
    // index past the end gives the end.
    const wchar_t* GetTextW(unsigned long index = 0);
    const char* GetTextA(unsigned long index = 0);
    unsigned short GetLength();
    // Appends to `out` each character of the text not in it yet, in order
    // of first occurrence; `out` is zero-filled and holds TEXT_SIZE units.
    void GetUniSymbols(wchar_t* out);
    // Occurrences of `ch` in the text, also written in decimal into `out`
    // (NUMBER_TEXT_SIZE units, tkbase/TimeText.h).
    unsigned long GetNumSymbol(wchar_t ch, wchar_t* out);

    void SetFullPath(const wchar_t* folder) { m_Path = folder; }
    const wchar_t* GetFullPath() const { return m_Path.GetW(); }
    // An empty name keeps the old one.
    void SetParentName(const wchar_t* name);
    void SetLessonNameSys(const wchar_t* name) { m_NameSys = name; }
    const wchar_t* GetNameSys() const { return m_NameSys.GetW(); }
    // Sets the name and the section kind (1 for a section, else 0).
    void SetLessonName(const wchar_t* name, bool isSection);
    // 0 lesson, 1 section node, 2 section node with a description page.
    void SetSection(int kind) { m_nSection = kind; }
    int GetSection() const { return m_nSection; }

    const wchar_t* GetParentName() const { return m_ParentName.GetW(); }
    // The same in the ANSI code page; `out` holds TEXT_SIZE bytes.
    void GetParentName(char* out) const;
    // A key-code lesson's name is translated first: the key codes after its
    // first two characters become characters joined by spaces.
    const wchar_t* GetName();
    void GetName(char* out);

    void SetMultiLangFlag() { m_nMultiLang = 1; }
    // Marks text and name as to be translated again.
    void SetUpdateFlag() { m_nUpdateText = m_nUpdateName = 1; }

    // Writes the byte text to folder\systemName.txt (a key-code lesson as
    // key codes); the file is replaced whole or not at all. 1, or 0 on
    // failure.
    int Save();
    // Renames folder\name.txt to folder\newName.txt with the shell; 0 when
    // the shell reports an error (such as an existing target) or the user
    // cancels, and then nothing changes.
    int Rename(const wchar_t* folder, const wchar_t* newName);
    // Sends folder\systemName.txt to the recycle bin with the shell; 0 when
    // that fails or the user cancels.
    int Delete(const wchar_t* folder);

private:
    // Recognises a key-code lesson by its section and sets multi-language.
    bool IsLessonScanCode();
    // Loads and translates the text as the readers need.
    void PrepareText();
    // Cuts `length` bytes to the byte text's room, folds line breaks and
    // makes the wide text from the result.
    void SetBytes(const char* text, size_t length);
    // Key-code text into characters, in place; at most `limit` characters.
    // 0 (text unchanged) when a group is not hexadecimal.
    static int ConvertScanCode(wchar_t* text, size_t limit);
    // Characters into key-code text.
    static std::wstring ConvertVirtCode(const wchar_t* text);
    void ReformName(const wchar_t* translated);

    char m_TextA[TEXT_SIZE]; // ANSI code page, zero-terminated
    CString m_Path;          // folder of the lesson file
    CString m_ParentName;
    CString m_Name;
    CString m_NameSys;       // file name without extension
    CString m_Text;
    int m_nSection;
    int m_nUpdateText;       // the text is still to be tried for translation
    int m_nUpdateName;       // the name is still to be translated
    int m_nMultiLang;        // a key-code lesson
};

} // namespace TK
