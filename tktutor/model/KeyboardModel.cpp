/*
 * Owns the keys of one keyboard and keeps plain pointers to those with a role. Load reads the
 * record through Serialize, which finds the Shift and home keys, and then asks the active layout
 * for each key's characters. Whatever destroys keys must also drop the role pointers, as Clear and
 * DeleteKey do.
 */
#include "tktutor/model/KeyboardModel.h"

#include "tkbase/KeyboardApi.h"
#include "tkbase/Platform.h"
#include "tkbase/SafeSave.h"
#include "tkbase/Serialize.h"

#include <fstream>
#include <locale>

namespace TK {

namespace {

const unsigned short KEYBOARD_VERSION = 1;
const unsigned char SCAN_ENTER = 0x1C;
const unsigned char SCAN_LEFT_HOME = 0x21;  // F
const unsigned char SCAN_RIGHT_HOME = 0x24; // J

} // namespace

CKeyboardModel::CKeyboardModel()
    : m_pLeftShift(nullptr), m_pRightShift(nullptr), m_pLeftHome(nullptr),
      m_pRightHome(nullptr), m_pCurKey(nullptr), m_nDamaged(0)
{
}

CKeyboardModel::~CKeyboardModel() = default;

int CKeyboardModel::Load(const wchar_t* path)
{
    if (!path)
        return 0;
    std::ifstream in(path, std::ios::in | std::ios::binary);
    if (!in.is_open())
        return 0;
    in.imbue(std::locale::classic());
    // Damage is only noted: the keys present afterwards still get their characters, and Load still
    // returns 1.
    m_nDamaged = Serialize(in) ? 0 : 1;
    RefreshTextKey();
    return 1;
}

int CKeyboardModel::Save(const wchar_t* path) const
{
    if (!path)
        return 0;
    return SafeSave(path, [this](std::ostream& out) {
        out.imbue(std::locale::classic());
        Serialize(out);
        return true;
    });
}

void CKeyboardModel::Serialize(std::ostream& out) const
{
    SerializeUS(out, KEYBOARD_VERSION);
    m_Keys.Serialize(out);
}

int CKeyboardModel::Serialize(std::istream& in)
{
    const unsigned short version = SerializeUS(in);
    int result = in ? 1 : RecordDamaged(in);
    // An unreadable version leaves the old keys in place, though the result is 0.
    if (in && version >= 1) {
        Clear();
        result = m_Keys.Serialize(in);
        FindSpecialKeys();
        m_pCurKey = nullptr;
    }
    for (int i = 0; i < GetCount(); ++i)
        GetKey(i)->SetpParent(this);
    return result;
}

void CKeyboardModel::AddKey(const wchar_t* code, const wchar_t* halfLength,
                            const wchar_t* halfHeight, int type, int finger, int hand)
{
    CKey* key = new CKey(this);
    // SetDate takes hand before finger, the reverse of this method's own order.
    key->SetDate(code, halfLength, halfHeight, type, hand, finger);
    m_Keys.Add(key);
}

CKey* CKeyboardModel::DeleteKey(int index)
{
    CKey* key = GetKey(index);
    if (!key)
        return nullptr;
    // Must come before the deletion, or a role pointer could be left dangling.
    ForgetKey(key);
    m_Keys.Delete(index);
    if (index < GetCount())
        return GetKey(index);
    // If the list is now empty this asks for index -1, for which the result is none.
    return GetKey(GetCount() - 1);
}

void CKeyboardModel::Clear()
{
    m_Keys.Clear();
    m_pLeftShift = m_pRightShift = m_pLeftHome = m_pRightHome = m_pCurKey = nullptr;
}

void CKeyboardModel::RefreshTextKey()
{
    const HKL layout = KeyboardApi().GetKeyboardLayout(0);
    BYTE state[256] = {};
    GetKeyboardState(state);
    // Clears the Caps Lock toggle, so the captions do not depend on whether it is on.
    state[VK_CAPITAL] = 0;
    for (int i = 0; i < GetCount(); ++i) {
        CKey* key = GetKey(i);
        if (key->GetCode() == SCAN_ENTER)
            continue;
        const UINT vk = KeyboardApi().MapVirtualKeyExW(key->GetCode(), MAPVK_VSC_TO_VK, layout);
        // The high bit of a state byte means "held down", the low bit "toggled". So 0x01 leaves
        // Shift up and 0x80 presses it, while Control is not held in either translation.
        state[VK_SHIFT] = 0x01;
        state[VK_CONTROL] = 0x00;
        const wchar_t lower = TranslateKey(vk, key->GetCode(), state, layout);
        state[VK_SHIFT] = 0x80;
        state[VK_CONTROL] = 0x01;
        const wchar_t upper = TranslateKey(vk, key->GetCode(), state, layout);
        key->SetCharacters(lower, upper);
    }
}

void CKeyboardModel::DrawKey(const CKey&) {}

void CKeyboardModel::FindSpecialKeys()
{
    m_pLeftShift = m_pRightShift = m_pLeftHome = m_pRightHome = nullptr;
    for (int i = 0; i < GetCount(); ++i) {
        CKey* key = GetKey(i);
        // No early exit: when several keys match, the last one wins.
        if (key->GetShift() == 3)
            m_pLeftShift = key;
        if (key->GetShift() == 4)
            m_pRightShift = key;
        if (key->GetCode() == SCAN_LEFT_HOME)
            m_pLeftHome = key;
        if (key->GetCode() == SCAN_RIGHT_HOME)
            m_pRightHome = key;
    }
}

void CKeyboardModel::ForgetKey(const CKey* key)
{
    CKey** roles[] = {&m_pLeftShift, &m_pRightShift, &m_pLeftHome, &m_pRightHome, &m_pCurKey};
    // One key may fill several roles, so the loop does not stop at the first match.
    for (CKey** role : roles)
        if (*role == key)
            *role = nullptr;
}

} // namespace TK
