/*
 * Holds the pictures of one scene figure, reads and writes its record, and draws it frame by
 * frame. SetChromaKey and every way of adding a picture run the pictures through the colour keys,
 * so pictures and keys stay in step. Textures are separate: Init makes them after the pictures are
 * there and then picks a random start through Refresh. Draw branches on the kind; wandering
 * figures are moved by Wander before they are drawn, and NextFrame then picks the picture for the
 * next call. The position, the current vertical speed and the frame are run-time state and never
 * reach the record.
 */
#include "tktutor/views/Figure.h"

#include "tkbase/MsgBox.h"
#include "tkbase/Serialize.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

namespace TK {

namespace {
const float kWrapMargin = 130.0f;   // how far outside the view a wanderer turns
const float kStartOutside = 3000.0f;
// Serves twice: as the highest y a wanderer rises to, and in Refresh as the spread of its random
// start in x.
const float kUpperLimit = 495.0f;
const float kLowerLimit = 5.0f;
// Bytes a record takes at least: a colour, and a picture without pixels.
const unsigned long long kColourBytes = 6, kPictureBytes = 8;

// A random number from 0 to 1.
float Random()
{
    // 32767 is RAND_MAX in the Windows C runtime, so exactly 1 can come out.
    return static_cast<float>(std::rand()) / 32767.0f;
}

unsigned short Truncated(float value)
{
    // Goes through int because converting a float straight to a type that cannot hold it is
    // undefined. 2.9 becomes 2, and 70000 wraps to 4464.
    return static_cast<unsigned short>(static_cast<int>(value));
}
} // namespace

// m_fSpeedY may read m_Param here because m_Param is declared first in the class and so is
// initialised first.
CFigure::CFigure()
    : m_nPart(0), m_nMirrored(0), m_fX(0), m_fY(0), m_fSpeedY(m_Param.fSpeedY), m_nNow(0),
      m_nFrame(0), m_nLastTime(0), m_nFrameDirection(1), m_fUpperLimit(0), m_fLowerLimit(0)
{
}

CFigure::~CFigure()
{
    RemovePictures();
}

// Restarts the vertical speed from the parameter, so a wanderer that was bouncing loses its
// current direction. Position and frame stay.
void CFigure::SetParam(const SParam& param)
{
    m_Param = param;
    m_fSpeedY = param.fSpeedY;
}

void CFigure::Serialize(std::ostream& out) const
{
    SerializeUS(out, FIGURE_VERSION);
    // These twelve fields must keep the order in which the reading side takes them from its array.
    SerializeUS(out, m_Param.nNumber);
    SerializeUS(out, m_Param.nStepMode);
    SerializeUS(out, m_Param.nKind);
    SerializeUS(out, Truncated(m_Param.fSpeedX) & 0xFF);
    SerializeUS(out, Truncated(m_Param.fSpeedY) & 0xFF);
    SerializeUS(out, m_Param.nFrameInterval);
    SerializeUS(out, m_Param.nFirstPart);
    SerializeUS(out, m_Param.nTileLimit);
    SerializeUS(out, Truncated(m_Param.fStartX));
    SerializeUS(out, Truncated(m_Param.fStartY));
    SerializeUS(out, m_Param.nStepX);
    SerializeUS(out, m_Param.nStepY);
    SerializeUS(out, static_cast<unsigned short>(m_Keys.size()));
    for (const CRGBA& key : m_Keys)
        key.Serialize(out);
    // The count is stored in 16 bits, and the loop must write exactly as many pictures as the
    // count says.
    const size_t count = m_Pictures.size() < 0xFFFF ? m_Pictures.size() : 0xFFFF;
    SerializeUS(out, static_cast<unsigned short>(count));
    for (size_t i = 0; i < count; ++i)
        m_Pictures[i]->Serialize(out);
}

int CFigure::Serialize(std::istream& in)
{
    m_Keys.clear();
    RemovePictures();
    const unsigned short version = SerializeUS(in);
    if (!in)
        return RecordDamaged(in);
    if (version != FIGURE_VERSION) {
        ReportOnce(in, L"Wrong version file: *.wrd");
        // Another version is no damaged record, so the result is 1. The figure keeps its former
        // parameters but has no keys or pictures left.
        return 1;
    }
    unsigned short fields[12];
    if (SerializeUS(in, fields, 12) != 12)
        return RecordDamaged(in);
    SParam param;
    param.nNumber = fields[0];
    param.nStepMode = fields[1];
    param.nKind = fields[2];
    param.fSpeedX = fields[3];
    param.fSpeedY = fields[4];
    param.nFrameInterval = fields[5];
    param.nFirstPart = fields[6];
    param.nTileLimit = fields[7];
    param.fStartX = fields[8];
    param.fStartY = fields[9];
    param.nStepX = fields[10];
    param.nStepY = fields[11];
    SetParam(param);

    unsigned short keys = 0;
    if (!SerializeCount(in, kColourBytes, keys))
        return 0;
    // Only the low 8 bits count; the others' records are still in the file.
    for (unsigned short i = 0; i < keys; ++i) {
        CRGBA key;
        key.Serialize(in);
        if (i < 0x100)
            m_Keys.push_back(key);
    }
    // With a stored count of 300 the loop reads 300 records and keeps 256, and this cuts them to
    // 300 & 0xFF = 44. A count of 256 leaves none.
    m_Keys.resize(keys & 0xFF);
    if (!in)
        return RecordDamaged(in);

    unsigned short pictures = 0;
    if (!SerializeCount(in, kPictureBytes, pictures))
        return 0;
    for (unsigned short i = 0; i < pictures; ++i) {
        CImage* image = new CImage;
        image->Serialize(in);
        // The image is not in the list yet, so it is freed here. Pictures read before it stay in
        // the figure even though the result is 0.
        if (!in) {
            delete image;
            return RecordDamaged(in);
        }
        image->EmbedChromaKey(GetKeys(), GetKeyCount());
        m_Pictures.push_back(image);
    }
    return 1;
}

void CFigure::Init(int, int)
{
    if (m_Pictures.empty())
        return;
    for (CImage* image : m_Pictures) {
        // Made again, not once more beside the old ones.
        image->DeleteTexture();
        image->CreateTexture();
    }
    Refresh();
}

void CFigure::DeleteTextures()
{
    for (CImage* image : m_Pictures)
        image->DeleteTexture();
}

void CFigure::Refresh()
{
    // Gives 0 or 1, and 2 for a draw of exactly 1; any value but 0 means leftwards.
    m_nMirrored = static_cast<unsigned char>(Random() * 2);
    m_fUpperLimit = kUpperLimit;
    m_fLowerLimit = kLowerLimit;
    // The start lies behind the figure's back, beyond the wrap margin. In a view 800 wide, a
    // leftward figure at -2800 is put at 930 by its first Wander, which also draws a new direction
    // and height.
    m_fX = Random() * kUpperLimit + (m_nMirrored ? -kStartOutside : kStartOutside);
    m_fY = Random() * 194;
    m_fSpeedY = m_Param.fSpeedY;
    SYSTEMTIME now;
    GetSystemTime(&now);
    m_nLastTime = now.wMilliseconds;
}

CSize CFigure::GetSize() const
{
    const CImage* image = GetImage();
    return image ? image->GetSize() : CSize(0, 0);
}

CImage* CFigure::GetPicture(int index) const
{
    return index >= 0 && index < GetPictureCount() ? m_Pictures[static_cast<size_t>(index)]
                                                   : nullptr;
}

// The list takes ownership only after the file was read, so a failure leaves the figure unchanged.
// No texture is made here; that is left to Init.
int CFigure::AddPicture(const wchar_t* path, int flag)
{
    CImage* image = new CImage;
    if (!path || !image->ReadBMPFile(path, flag != 0)) {
        delete image;
        return 0;
    }
    image->EmbedChromaKey(GetKeys(), GetKeyCount());
    m_Pictures.push_back(image);
    return 1;
}

// Works on a copy, so the keys do not touch the caller's image, which stays the caller's to free.
void CFigure::AddImage(const CImage& image)
{
    CImage* copy = new CImage(image);
    copy->EmbedChromaKey(GetKeys(), GetKeyCount());
    m_Pictures.push_back(copy);
}

void CFigure::RemovePictures()
{
    for (CImage* image : m_Pictures)
        delete image;
    m_Pictures.clear();
    // The frame index must not outlive the pictures it pointed into.
    m_nFrame = 0;
    m_nFrameDirection = 1;
}

// A null `colours` clears the keys whatever `count` says. `colours` must not point into this
// figure's own keys, since assign overwrites them.
void CFigure::SetChromaKey(const CRGBA* colours, unsigned char count)
{
    m_Keys.assign(colours, colours ? colours + count : colours);
    for (CImage* image : m_Pictures)
        image->EmbedChromaKey(GetKeys(), GetKeyCount());
}

void CFigure::SetName(const wchar_t* text)
{
    // Text that does not start with a number gives 0, and only the low 16 bits are kept: "65537"
    // becomes 1.
    m_Param.nNumber = static_cast<unsigned short>(text ? std::wcstoul(text, nullptr, 10) : 0);
}

void CFigure::GetName(wchar_t* buffer) const
{
    // 65535 is the longest number, five digits and the terminator, which fills the 6 units.
    std::swprintf(buffer, 6, L"%u", static_cast<unsigned>(m_Param.nNumber));
}

void CFigure::SetPos(float x, float y)
{
    m_fX = x;
    m_fY = y;
}

CPoint CFigure::Draw(HDC, float width, float height, float x, float y, float z,
                     const SYSTEMTIME& time)
{
    CImage* current = GetPicture(m_nFrame);
    switch (m_Param.nKind) {
    case KIND_PLACED:
        if (current)
            current->DrawTexture(x, y, z, 0, 1);
        break;
    case KIND_WANDERING:
        // Before its first part the figure is still drawn, but stands still where Refresh or
        // SetPos put it.
        if (m_nPart >= m_Param.nFirstPart)
            Wander(width, height);
        if (current)
            current->DrawTexture(m_fX, m_fY, z, m_nMirrored, 1);
        break;
    case KIND_FIXED:
        if (width > m_Param.fStartX && GetImage()) {
            GetImage()->DrawTexture(m_Param.fStartX, m_Param.fStartY, z, 0, 1);
            // Leaves before NextFrame, since this kind shows picture 0 only.
            return CPoint(GetSize().cx, 0);
        }
        break;
    case KIND_TILED:
        DrawTiles(width, height, z);
        break;
    default:
        break;
    }
    NextFrame(time);
    return CPoint(0, 0);
}

void CFigure::Wander(float width, float height)
{
    if (m_fX < -kWrapMargin || m_fX > width + kWrapMargin) {
        // A figure leaving on one side comes back on the other. If the new direction leads
        // straight out again, the next call wraps it once more and draws again, until it heads
        // into the view.
        if (m_fX < -kWrapMargin)
            m_fX = width + kWrapMargin;
        if (m_fX > width + kWrapMargin)
            m_fX = -kWrapMargin;
        m_nMirrored = static_cast<unsigned char>(Random() * 2);
        m_fY = height * Random();
        // Only the rare draw of the largest number keeps it rising.
        if (std::rand() / 32767 == 0)
            m_fSpeedY = -std::fabs(m_fSpeedY);
    }
    if (m_fY <= m_fLowerLimit) {
        // The sign is set, not flipped: a figure that needs several calls to get back inside the
        // limit would otherwise turn round on each of them.
        m_fSpeedY = std::fabs(m_fSpeedY);
    } else {
        float upper = m_fUpperLimit;
        if (upper == height * 0.5f - 10) {
            const CImage* current = GetPicture(m_nFrame);
            upper -= current ? current->GetSize().cy : 0;
        }
        if (m_fY >= upper)
            m_fSpeedY = -std::fabs(m_fSpeedY);
    }
    // Speeds count in tenths, so 0.6 moves the figure 0.06 per call.
    m_fX += m_Param.fSpeedX * 0.1f * (m_nMirrored ? -1.0f : 1.0f);
    m_fY += m_fSpeedY * 0.1f;
}

void CFigure::DrawTiles(float width, float height, float z)
{
    CImage* image = GetImage();
    if (!image)
        return;
    const CSize size = image->GetSize();
    float x = m_Param.fStartX, y = m_Param.fStartY;
    // Steps are added to one running position, so the tiles form a single line. From x = 0 with a
    // picture 300 wide and a view 800 wide, tiles stand at 0, 300 and 600, and 900 ends the loop.
    for (unsigned long tiles = 0;
         x < width && y < height && (m_Param.nTileLimit == 0 || tiles < m_Param.nTileLimit);
         ++tiles) {
        image->DrawTexture(x, y, z, 0, 1);
        float dx = 0, dy = 0;
        if (m_Param.nStepMode == STEP_WIDTH)
            dx = static_cast<float>(size.cx);
        else if (m_Param.nStepMode == STEP_HEIGHT)
            dy = static_cast<float>(size.cy);
        else if (m_Param.nStepMode == STEP_XY) {
            dx = m_Param.nStepX;
            dy = m_Param.nStepY;
        }
        // A step that moves nothing draws the one tile.
        if (dx == 0 && dy == 0)
            break;
        x += dx;
        y += dy;
    }
}

void CFigure::NextFrame(const SYSTEMTIME& time)
{
    m_nNow = time.wMilliseconds;
    if (static_cast<int>(m_nLastTime) + m_Param.nFrameInterval < m_nNow)
        return;
    m_nLastTime = m_nNow;
    const int count = GetPictureCount();
    if (count <= 1)
        return;
    if (m_nFrame >= count)
        m_nFrame = static_cast<unsigned short>(count - 1);
    // Runs to the last picture and back without showing the end ones twice: three pictures give 0,
    // 1, 2, 1, 0, 1. The test for 0 before the decrement keeps the unsigned index from wrapping.
    if (m_nFrameDirection) {
        if (++m_nFrame >= count - 1)
            m_nFrameDirection = 0;
    } else if (m_nFrame == 0 || --m_nFrame == 0) {
        m_nFrameDirection = 1;
    }
}

} // namespace TK
