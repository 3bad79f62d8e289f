// The model of the on-screen keyboard: the keys of a keyboard description
// (".kbd" file) in layout order, the Shift and home keys among them, the key
// to strike next, and the editing interface. The keyboard view derives from
// it and adds the drawing.
#pragma once

#include "tktutor/Export.h"
#include "tktutor/model/Key.h"
#include "tktutor/model/NameObject.h"

#include <iosfwd>

namespace TK {

class TKTUTOR_API CKeyboardModel {
public:
    CKeyboardModel();
    virtual ~CKeyboardModel();
    CKeyboardModel(const CKeyboardModel&) = delete;
    CKeyboardModel& operator=(const CKeyboardModel&) = delete;

    // Reads a ".kbd" file, then refreshes the characters of the keys from
    // the active layout. 1 when the file opened (IsDamaged then tells
    // whether its record was whole), 0 when it did not.
    int Load(const wchar_t* path);
    // Writes the keyboard as a ".kbd" file (replaced whole, never left cut);
    // 1 on success, 0 on failure.
    int Save(const wchar_t* path) const;
    // 1 when the record of the last Load was damaged (tkbase/Serialize.h).
    int IsDamaged() const { return m_nDamaged; }

    // Record: keyboard version (1), then the key list.
    virtual void Serialize(std::ostream& out) const;
    // Version 0 keeps the keys; otherwise the keys are replaced by the
    // stored ones, the Shift and home keys found again (the last match of
    // each) and the current key cleared. Every key's parent becomes this
    // keyboard. Returns 1, or 0 for a damaged record.
    virtual int Serialize(std::istream& in);

    void SetName(const wchar_t* name) { m_Keys.SetName(name); }
    const wchar_t* GetName() const { return m_Keys.GetName(); }

    int GetCount() const { return m_Keys.GetCount(); }
    // The key at `index`, or none.
    CKey* GetKey(int index) const { return m_Keys.Get(index); }

    // Editing. AddKey appends a key from decimal texts. DeleteKey destroys
    // the key at `index` (references to it are cleared) and returns the key
    // now at `index`, the new last key when the last one went, or none.
    void AddKey(const wchar_t* code, const wchar_t* halfLength, const wchar_t* halfHeight,
                int type, int finger, int hand);
    CKey* DeleteKey(int index);
    bool Swap(int a, int b) { return m_Keys.Swap(a, b); }
    // Destroys every key; no key plays any role afterwards.
    void Clear();

    // Keys with a role (none when no key plays it): the last key of hand
    // code 3 and 4, the last of scan code 0x21 and 0x24 (F and J), and the
    // key to strike next.
    CKey* GetLeftShift() const { return m_pLeftShift; }
    CKey* GetRightShift() const { return m_pRightShift; }
    CKey* GetLeftHome() const { return m_pLeftHome; }
    CKey* GetRightHome() const { return m_pRightHome; }
    CKey* GetCurKey() const { return m_pCurKey; }

    // Puts on every key (but Enter) the characters that the active layout
    // gives it without and with Shift. Load calls it; the view adds its
    // repaint.
    virtual void RefreshTextKey();

    // Draws one key; the model draws nothing, the view does (CKey::Draw).
    virtual void DrawKey(const CKey& key);

protected:
    void SetCurKey(CKey* key) { m_pCurKey = key; }

private:
    void FindSpecialKeys();
    void ForgetKey(const CKey* key);

    CNameObject<CKey> m_Keys;
    // Keys of m_Keys, not owned.
    CKey* m_pLeftShift;
    CKey* m_pRightShift;
    CKey* m_pLeftHome;
    CKey* m_pRightHome;
    CKey* m_pCurKey;
    int m_nDamaged;
};

} // namespace TK
