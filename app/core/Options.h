// The options of one user: skin, keyboard, interface language, font,
// colours, sounds and the keyboard layouts trained on. A plain record; the
// options dialog edits a copy and copies it back.
#pragma once

#include "tkbase/Platform.h"
#include "tkbase/String.h"
#include "tktutor/model/ListLayout.h"

#include <iosfwd>

class COptions {
public:
    // The defaults of a new user (Reset).
    COptions();
    virtual ~COptions();
    COptions(const COptions&) = default;
    COptions& operator=(const COptions&) = default;

    // Every field to the default of a new user; the layouts as the system
    // has them now, all enabled.
    void Reset();

    // Record: version (9), language, skin, keyboard, animation, colour
    // scheme, interface sound, text 1, lesson sound, text 2, speed in WPM,
    // speed in CPM (16 bits each where not a text), font, KLID, layouts,
    // keyboard view type, contrast, show hands, colours 1 and 2 (32 bits),
    // letter zone type, colours 3 and 4 (32 bits).
    void Serialize(std::ostream& out) const;
    // Fields an older version lacks keep their values (the caller resets
    // first); an empty KLID becomes the active layout's. Version 0 shows
    // "Wrong version file: *.opt" and counts as damaged. Returns 1, or 0
    // for a damaged record, which changes nothing (tkbase/Serialize.h).
    int Serialize(std::istream& in);

    TK::CString m_Skin;     // under "Skin\", without ".skn"
    TK::CString m_Keyboard; // under "Data\", without ".kbd"
    TK::CString m_Language; // under "Language\", without ".ini"
    TK::CString m_Text1;    // kept, used by nothing
    TK::CString m_Text2;    // kept, used by nothing
    TK::CString m_Font;     // face of the typing view
    TK::CString m_KLID;     // the layout the user works with
    int m_nAnimation;               // animated typing view
    unsigned short m_nColourSchema; // keyboard colour scheme
    int m_nInterfaceSound;          // click on every command
    int m_nLessonSound;             // beep on every typed key
    int m_nSpeedWPM;                // exactly one of the two speed units is 1
    int m_nSpeedCPM;
    unsigned short m_nTypeView;     // keyboard view type
    int m_nContrast;
    int m_nShowHands;
    unsigned short m_nTypeLetterZone;
    COLORREF m_nColour1; // the four colours of the typing view, in order
    COLORREF m_nColour2;
    COLORREF m_nColour3;
    COLORREF m_nColour4;
    TK::CListLayout m_Layouts;
};
