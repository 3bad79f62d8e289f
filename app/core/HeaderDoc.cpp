#include "app/core/HeaderDoc.h"

#include "tkbase/Platform.h"
#include "tkbase/Serialize.h"

#include <shlwapi.h>

#include <cwchar>
#include <fstream>
#include <string>

namespace {

const unsigned short HEADER_VERSION = 1;

// Names Windows gives to devices; a file named so, with any extension, is
// the device.
bool IsDeviceName(const wchar_t* nick)
{
    static const wchar_t* const DEVICES[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$",
                                             L"CONOUT$"};
    std::wstring base(nick);
    base = base.substr(0, base.find(L'.'));
    // Trailing spaces of the base are dropped by the system too.
    while (!base.empty() && base.back() == L' ')
        base.pop_back();
    for (const wchar_t* device : DEVICES)
        if (_wcsicmp(base.c_str(), device) == 0)
            return true;
    // COM1-COM9 and LPT1-LPT9, also with the superscript digits 1, 2, 3.
    if (base.size() != 4)
        return false;
    const std::wstring stem = base.substr(0, 3);
    const wchar_t digit = base[3];
    const bool port = _wcsicmp(stem.c_str(), L"COM") == 0 || _wcsicmp(stem.c_str(), L"LPT") == 0;
    const bool number = (digit >= L'1' && digit <= L'9') || digit == 0x00B9 || digit == 0x00B2 ||
                        digit == 0x00B3;
    return port && number;
}

// folder\nick + ext into a MAX_PATH buffer; 0 when it does not fit.
int UserFile(wchar_t* path, const wchar_t* folder, const wchar_t* nick, const wchar_t* ext)
{
    // Joined as they stand: PathAppend would also fold dots, and some
    // systems read a nick such as "..x" as a step up out of the folder.
    std::wstring joined(folder);
    if (!joined.empty() && joined.back() != L'\\')
        joined += L'\\';
    joined += std::wstring(nick) + ext;
    if (joined.size() >= MAX_PATH)
        return 0;
    std::wcscpy(path, joined.c_str());
    return 1;
}

} // namespace

CHeaderDoc::CHeaderDoc()
{
    m_Nick = L"Guest";
    m_FullName = L"Guest";
    m_Description = L"Guest user";
}

CHeaderDoc::~CHeaderDoc() = default;

int CHeaderDoc::Load(const wchar_t* path)
{
    std::ifstream in(path, std::ios::in | std::ios::binary);
    if (!in.is_open())
        return 0;
    Serialize(in);
    TakeNickFromFile(path);
    return 1;
}

void CHeaderDoc::TakeNickFromFile(const wchar_t* path)
{
    if (!path)
        return;
    std::wstring name(PathFindFileNameW(path));
    const size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos && dot > 0)
        name.resize(dot);
    if (!name.empty())
        m_Nick = name.c_str();
}

void CHeaderDoc::Serialize(std::ostream& out) const
{
    TK::SerializeUS(out, HEADER_VERSION);
    m_Nick.Serialize(out);
    m_FullName.Serialize(out);
    m_Description.Serialize(out);
    m_Picture.Serialize(out);
}

int CHeaderDoc::Serialize(std::istream& in)
{
    if (!TK::RecordVersionGood(in, TK::SerializeUS(in), L"Wrong version file: *.usr"))
        return 0;
    TK::CString nick, fullName, description, picture;
    nick.Serialize(in);
    fullName.Serialize(in);
    description.Serialize(in);
    picture.Serialize(in);
    if (!in)
        return TK::RecordDamaged(in);
    m_Nick = nick;
    m_FullName = fullName;
    m_Description = description;
    m_Picture = picture;
    return 1;
}

int CHeaderDoc::GetFileNames(const wchar_t* folder, wchar_t* sta, wchar_t* opt,
                             wchar_t* pla) const
{
    sta[0] = opt[0] = pla[0] = 0;
    // Without a user-data folder (no setting) the files would land in the
    // working folder.
    if (!folder || PathIsRelativeW(folder) || GetNickError(GetNick()))
        return 0;
    if (UserFile(sta, folder, GetNick(), L".sta") && UserFile(opt, folder, GetNick(), L".opt") &&
        UserFile(pla, folder, GetNick(), L".pla"))
        return 1;
    sta[0] = opt[0] = pla[0] = 0;
    return 0;
}

const wchar_t* CHeaderDoc::GetNickError(const wchar_t* nick)
{
    if (!nick || !*nick)
        return L"User Nick is Empty";
    const size_t length = std::wcslen(nick);
    if (length > MAX_NICK_LENGTH)
        return L"The nick is longer than 64 characters.";
    for (const wchar_t* p = nick; *p; ++p)
        if (*p < 0x20 || std::wcschr(L"\\/:*?\"<>|", *p))
            return L"The nick may not hold \\ / : * ? \" < > | or control characters.";
    if (nick[length - 1] == L'.')
        return L"The nick may not end with a dot.";
    if (IsDeviceName(nick))
        return L"The nick is a device name of Windows (CON, PRN, AUX, NUL, COM1 to COM9, "
               L"LPT1 to LPT9).";
    return nullptr;
}
