// What the save-kill test and its helper program (app_saveloop) share: the
// large statistics saved, the generation marks that tell one save from the
// next, and the state the helper publishes in shared memory.
#pragma once

#include "app/core/TastiroDoc.h"

#include "tkbase/Platform.h"

namespace TKTest {

enum {
    SAVE_LOOP_ATTEMPTS = 20000, // attempts of the user, 30 letters each
    SAVE_LOOP_LETTERS = 30,
};

const wchar_t SAVE_LOOP_NICK[] = L"Saver";

// Published by the helper: the generation whose save runs (started) and the
// last one whose save returned (done); message boxes it met.
struct SaveLoopState {
    volatile LONG started;
    volatile LONG done;
    volatile LONG boxes;
};

// The attempts of a long-standing user on the current layout.
inline void FillLargeStatistics(CTastiroDoc& doc)
{
    const wchar_t text[] = L"abcdefghijklmnopqrstuvwxyz.,;:";
    short marks[SAVE_LOOP_LETTERS] = {1, 0, 1};
    TK::CLapList* list = doc.GetCurrent();
    for (int i = 0; i < SAVE_LOOP_ATTEMPTS; ++i) {
        list->StartLap();
        list->AddGoodChar();
        list->AddStatLetter(text, marks, 0, 2);
        list->EndLap();
    }
}

// Every attempt, the lesson ID and the placement carry generation `g`.
inline void MarkGeneration(CTastiroDoc& doc, unsigned short g)
{
    TK::CLapList* list = doc.GetCurrent();
    for (unsigned long i = 0; i < list->GetCount(); ++i)
        list->Get(i)->SetFreak(g);
    list->SetLessonID(g);
    doc.GetWinPos()->m_nSplitter1 = g;
}

// The generation of a document whose statistics are whole and of one
// save; -1 when they are not.
inline long GenerationOf(CTastiroDoc& doc)
{
    TK::CLapList* list = doc.GetCurrent();
    if (list->GetCount() != SAVE_LOOP_ATTEMPTS)
        return -1;
    const unsigned short g = list->Get(0)->GetFreak();
    for (unsigned long i = 0; i < list->GetCount(); ++i)
        if (list->Get(i)->GetFreak() != g ||
            list->Get(i)->GetpStatLetter()->GetCount() != SAVE_LOOP_LETTERS)
            return -1;
    return list->GetLessonID() == g ? g : -1;
}

} // namespace TKTest
