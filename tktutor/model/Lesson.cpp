#include "tktutor/model/Lesson.h"

#include "tkbase/Files.h"
#include "tkbase/HandleOwners.h"
#include "tkbase/KeyboardApi.h"
#include "tkbase/Platform.h"
#include "tkbase/SafeSave.h"
#include "tkbase/ShellFileOp.h"
#include "tkbase/TextCopy.h"
#include "tkbase/TimeText.h"
#include "tktutor/model/KeyCodeText.h"

#include <shlwapi.h>

#include <cstring>
#include <cwchar>
#include <vector>

namespace TK {

namespace {

const wchar_t TEXT_EXT[] = L".txt";
// Translated characters of a name: it is rebuilt with spaces between them.
const size_t NAME_CHARS = 128;

// folder\name with its extension replaced by ".txt" (the Win32 rule: what
// follows the last period of the name goes); empty when it is too long.
std::wstring LessonFile(const CString& folder, const CString& name)
{
    wchar_t path[MAX_PATH] = {};
    const std::wstring joined = std::wstring(folder.GetW()) + L"\\" + name.GetW();
    if (joined.size() + 4 >= MAX_PATH)
        return std::wstring();
    std::wcscpy(path, joined.c_str());
    if (!PathRenameExtensionW(path, TEXT_EXT))
        return std::wstring();
    return path;
}

// A list of one path for the shell: ended by two zeros.
std::wstring ShellList(const wchar_t* path)
{
    return std::wstring(path) + L'\0';
}

std::string ToAnsi(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return std::string();
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, &bytes[0], size, nullptr, nullptr);
    bytes.resize(static_cast<size_t>(size - 1));
    return bytes;
}

} // namespace

CLesson::CLesson()
    : m_TextA(), m_nSection(0), m_nUpdateText(1), m_nUpdateName(1), m_nMultiLang(0)
{
}

int CLesson::Load(const wchar_t* folder, const wchar_t* systemName)
{
    std::memset(m_TextA, 0, sizeof(m_TextA));
    m_Text.Empty();
    m_nUpdateText = 1;
    CString dir, name;
    dir = folder;
    name = systemName;
    const std::wstring path = LessonFile(dir, name);
    if (path.empty())
        return 0;
    CFileHandle file(OpenFileRead(path.c_str()));
    if (!file.IsValid())
        return 0;
    // A little more than fits, so that the cut sees whole characters.
    std::vector<char> bytes(TEXT_SIZE + 8);
    DWORD read = 0;
    if (!ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr))
        read = 0;
    SetBytes(bytes.data(), read);
    return 1;
}

void CLesson::SetBytes(const char* text, size_t length)
{
    const size_t cut = text ? FitLength(text, length, TEXT_SIZE - 1) : 0;
    const std::string part(text ? text : "", cut);
    std::memset(m_TextA, 0, sizeof(m_TextA));
    Remove_CR_LF(part.c_str(), m_TextA);
    m_Text = m_TextA;
}

void CLesson::SetTextA(const char* text)
{
    SetBytes(text, text ? std::strlen(text) : 0);
}

void CLesson::SetTextW(const wchar_t* text)
{
    const std::string bytes = ToAnsi(text ? text : L"");
    SetBytes(bytes.c_str(), bytes.size());
}

void CLesson::RemoveText()
{
    m_Text.Empty();
    std::memset(m_TextA, 0, sizeof(m_TextA));
    m_nUpdateText = 1;
}

bool CLesson::IsLessonScanCode()
{
    if (m_ParentName != L"Letter" && m_ParentName != L"Capital" &&
        m_ParentName != L"DigitSymbol")
        return false;
    m_nMultiLang = 1;
    return true;
}

void CLesson::PrepareText()
{
    if (m_Text.IsEmpty() && !m_NameSys.IsEmpty())
        Load(m_Path.GetW(), m_NameSys.GetW());
    if (!IsLessonScanCode() || !m_nUpdateText)
        return;
    std::wstring text(m_Text.GetW());
    if (!ConvertScanCode(&text[0], TEXT_SIZE)) {
        // The same text fails the same way: it is shown as stored until it
        // is loaded again, not translated anew at every read.
        m_nUpdateText = 0;
        return;
    }
    m_Text = text.c_str();
    // The byte text follows; the wide text keeps what the code page lacks.
    CopyText(m_TextA, TEXT_SIZE, ToAnsi(m_Text.GetW()));
    m_nUpdateText = 0;
}

const wchar_t* CLesson::GetTextW(unsigned long index)
{
    PrepareText();
    const unsigned long length = m_Text.GetLength();
    return m_Text.GetW(index < length ? index : length);
}

const char* CLesson::GetTextA(unsigned long index)
{
    PrepareText();
    const unsigned long length = static_cast<unsigned long>(std::strlen(m_TextA));
    return m_TextA + (index < length ? index : length);
}

unsigned short CLesson::GetLength()
{
    PrepareText();
    return static_cast<unsigned short>(m_Text.GetLength());
}

void CLesson::GetUniSymbols(wchar_t* out)
{
    if (!out)
        return;
    PrepareText();
    size_t count = std::wcslen(out);
    for (const wchar_t* at = m_Text.GetW(); *at && count < TEXT_SIZE - 1; ++at)
        if (!std::wmemchr(out, *at, count))
            out[count++] = *at;
}

unsigned long CLesson::GetNumSymbol(wchar_t ch, wchar_t* out)
{
    PrepareText();
    unsigned long count = 0;
    for (const wchar_t* at = m_Text.GetW(); *at; ++at)
        if (*at == ch)
            ++count;
    if (out)
        swprintf(out, NUMBER_TEXT_SIZE, L"%lu", count);
    return count;
}

void CLesson::SetParentName(const wchar_t* name)
{
    if (name && *name)
        m_ParentName = name;
}

void CLesson::SetLessonName(const wchar_t* name, bool isSection)
{
    m_Name = name;
    m_nSection = isSection ? 1 : 0;
}

void CLesson::GetParentName(char* out) const
{
    if (out)
        CopyText(out, TEXT_SIZE, ToAnsi(m_ParentName.GetW()));
}

const wchar_t* CLesson::GetName()
{
    if (IsLessonScanCode() && m_nUpdateName) {
        // The order prefix of the file name holds no key codes.
        const unsigned prefix = CKeyCodeText::ORDER_CHARS;
        std::wstring codes(m_Name.GetLength() > prefix ? m_Name.GetW(prefix) : L"");
        codes.push_back(0);
        if (ConvertScanCode(&codes[0], NAME_CHARS)) {
            ReformName(codes.c_str());
            m_nUpdateName = 0;
        }
    }
    return m_Name.GetW();
}

void CLesson::GetName(char* out)
{
    if (out)
        CopyText(out, TEXT_SIZE, ToAnsi(GetName()));
}

void CLesson::ReformName(const wchar_t* translated)
{
    std::wstring name;
    for (const wchar_t* at = translated; *at; ++at) {
        if (!name.empty())
            name.push_back(L' ');
        name.push_back(*at);
    }
    m_Name = name.c_str();
}

int CLesson::ConvertScanCode(wchar_t* text, size_t limit)
{
    BYTE state[256] = {};
    GetKeyboardState(state);
    state[VK_CAPITAL] = 0;
    const HKL layout = KeyboardApi().GetKeyboardLayout(0);
    // Each key and shift state is asked of the system once: its character
    // does not depend on the keys before it (a dead key is ended at once),
    // so a long text costs no more system calls than a short one.
    enum { UNASKED = 0xFFFFFFFF };
    std::vector<unsigned long> known(2 * 256, UNASKED);
    std::wstring out;
    for (const wchar_t* group = text; group[0] && out.size() < limit;
         group += CKeyCodeText::GROUP_CHARS) {
        // An incomplete last group is no key.
        if (!group[1] || !group[2])
            break;
        unsigned scan = 0;
        bool shift = false;
        if (!CKeyCodeText::ReadGroup(group, &scan, &shift))
            return 0;
        unsigned long& ch = known[(shift ? 256 : 0) + (scan & 0xFF)];
        if (ch == UNASKED) {
            state[VK_SHIFT] = shift ? 0x80 : 0x01;
            state[VK_CONTROL] = shift ? 0x01 : 0x00;
            const UINT vk = KeyboardApi().MapVirtualKeyExW(scan, MAPVK_VSC_TO_VK, layout);
            ch = TranslateKey(vk, scan, state, layout);
        }
        // A key without a character adds none; a dead key adds its accent.
        if (ch)
            out.push_back(static_cast<wchar_t>(ch));
    }
    std::wcscpy(text, out.c_str());
    return 1;
}

std::wstring CLesson::ConvertVirtCode(const wchar_t* text)
{
    const HKL layout = KeyboardApi().GetKeyboardLayout(0);
    std::wstring out;
    wchar_t group[CKeyCodeText::GROUP_CHARS + 1];
    for (size_t i = 0; text[i] && i < TEXT_SIZE; ++i) {
        const SHORT key = KeyboardApi().VkKeyScanW(text[i]);
        if (key == -1) {
            // A character on no key: scan code 0 with Shift.
            CKeyCodeText::WriteGroup(group, 0, true);
        } else {
            const UINT vk = static_cast<UINT>(key & 0xFF);
            const UINT scan = KeyboardApi().MapVirtualKeyExW(vk, MAPVK_VK_TO_VSC, layout);
            CKeyCodeText::WriteGroup(group, scan, ((key >> 8) & 0xFF) != 0);
        }
        out += group;
    }
    return out;
}

int CLesson::Save()
{
    const std::wstring path = LessonFile(m_Path, m_NameSys);
    if (path.empty())
        return 0;
    if (!m_nMultiLang)
        return SafeSave(path.c_str(), m_TextA, std::strlen(m_TextA));
    CString wide;
    wide = m_TextA;
    return SafeSave(path.c_str(), ToAnsi(ConvertVirtCode(wide.GetW()).c_str()));
}

int CLesson::Rename(const wchar_t* folder, const wchar_t* newName)
{
    if (!newName || !*newName)
        return 0;
    wchar_t from[MAX_PATH] = {};
    wchar_t to[MAX_PATH] = {};
    TK::GetFullPath(from, folder, m_Name.GetW(), TEXT_EXT);
    TK::GetFullPath(to, folder, newName, TEXT_EXT);
    if (!*from || !*to)
        return 0;
    const std::wstring fromList = ShellList(from);
    const std::wstring toList = ShellList(to);
    SHFILEOPSTRUCTW operation = {};
    operation.wFunc = FO_RENAME;
    operation.pFrom = fromList.c_str();
    operation.pTo = toList.c_str();
    operation.fFlags = FOF_ALLOWUNDO;
    if (ShellFileOp(&operation) != 0 || operation.fAnyOperationsAborted)
        return 0;
    m_Name = newName;
    m_NameSys = newName;
    m_nSection = 0;
    return 1;
}

int CLesson::Delete(const wchar_t* folder)
{
    wchar_t path[MAX_PATH] = {};
    TK::GetFullPath(path, folder, m_NameSys.GetW(), TEXT_EXT);
    if (!*path)
        return 0;
    const std::wstring list = ShellList(path);
    SHFILEOPSTRUCTW operation = {};
    operation.wFunc = FO_DELETE;
    operation.pFrom = list.c_str();
    operation.fFlags = FOF_ALLOWUNDO;
    if (ShellFileOp(&operation) != 0 || operation.fAnyOperationsAborted)
        return 0;
    return 1;
}

} // namespace TK
