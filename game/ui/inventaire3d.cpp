/*
 * Lays out one cell per kind of object in the hero's inventory and shows a wrapping window of that
 * table around the cell (tb_x, tb_y). Rotate moves this cell at once and starts a timed
 * transition. DoFrame moves the transition on through Avance, which reloads the window and the
 * selection when it ends. Each cell then gets a rectangle from CalculePosition, in 640x480 units,
 * and is drawn with the one camera, aimed anew for each object. An object in hand is taken from
 * the hero when the table is built, and PrepareToExit puts it back.
 */
#include "game/ui/inventaire3d.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

#include "engine/core/geometry_bounding_box.h"
#include "engine/draw/scene_pipelines.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_music.h"
#include "game/ui/interface_report.h"
#include "platform/directdraw_window.h"

using namespace Vezaziz;
using V3 = CT3DVector<float>;
using V4 = CT4DVector<float>;

Vezaziz::CClock time_anim;
bool grigri = false;
// Restarted by each Avance, so it measures the time between two frames for the turning angles.
Vezaziz::CClock time_rotat;

// Top left corners in 640x480 units, by column and then by row from the top. The outer columns
// have two rows, so their third entry is zero and nothing is placed there.
const CT2DVector<int> CoinPosObjet[5][3] = {
    {{179, 146}, {160, 206}, {0, 0}},
    {{218, 97}, {210, 234}, {218, 323}},
    {{278, 126}, {278, 184}, {288, 354}},
    {{362, 98}, {362, 243}, {350, 324}},
    {{408, 144}, {420, 204}, {0, 0}},
};
// Widths and heights, indexed like CoinPosObjet.
const CT2DVector<int> TailleObjet[5][3] = {
    {{45, 52}, {53, 63}, {0, 0}},
    {{60, 51}, {58, 89}, {66, 53}},
    {{77, 71}, {76, 100}, {58, 53}},
    {{53, 54}, {65, 82}, {67, 52}},
    {{48, 57}, {48, 66}, {0, 0}},
};

namespace {

constexpr float kPi = 3.14159265358979f;
// With at least five columns and three rows, the wrapping window of CalculPlacement does not show
// a cell twice.
constexpr int kLargeurMin = 5;
constexpr int kHauteurMin = 3;
// Degrees a second: the selection, the others.
constexpr float kVitesseSelection = 70.0f;
constexpr float kVitesseAutres = 25.0f;
// Progress a second: take-out and put-back (0.3 s), moves (0.5 s).
constexpr float kVitesseSortie = 10.0f / 3.0f;
constexpr float kVitesseDeplacement = 2.0f;
// About 76 degrees.
constexpr float kFovLarge = 0.4222222f * kPi;
// The object's camera stands above and behind it.
const V3 kRecul(0.0f, -200.0f, 100.0f);
// Clipped, lit (when lights are held) and culled as the game's entities.
constexpr unsigned kDrawFlags = CPolygonPipeline::clip | CPolygonPipeline::light | CPolygonPipeline::hzCullObject |
                                CPolygonPipeline::hzCullFaces;

CPerso* Heros() { return liste_perso != nullptr ? liste_perso->GetFirst() : nullptr; }

void Son(const char* name) { JouerBruitage(name, "", 100, 300.0f, 4000.0f, false); }

// Kinds are compared by the text of the type name, so two separate objects can be of one kind.
// Neither pointer may be null.
bool SameKind(const CObjet* a, const CObjet* b) { return std::strcmp(a->GetTypeName(), b->GetTypeName()) == 0; }

// A slot as (x, y, w, h); all -1 outside the table.
struct SSlot {
    float x = -1, y = -1, w = -1, h = -1;
    bool valid = false;
};

SSlot Slot(int i, int k)
{
    if (i < 0 || i > 4 || k < 0 || k > 2)
        return {};
    const CT2DVector<int>& c = CoinPosObjet[i][k];
    const CT2DVector<int>& t = TailleObjet[i][k];
    return {float(c.iC[0]), float(c.iC[1]), float(t.iC[0]), float(t.iC[1]), true};
}

// The mark for "nothing to draw", which DrawCell looks for.
V4 None() { return V4(-1.0f, -1.0f, -1.0f, -1.0f); }
V4 AtRest(const SSlot& s) { return s.valid ? V4(s.x, s.y, s.w, s.h) : None(); }
V4 Moving(const SSlot& a, const SSlot& b, float p)
{
    if (!a.valid || !b.valid)
        return None();
    // Goes through whole numbers, so a moving rectangle steps by units of the 640x480 layout.
    auto i = [p](float from, float to) { return float(CInventaire3D::interpol(int(from), int(to), p)); };
    return V4(i(a.x, b.x), i(a.y, b.y), i(a.w, b.w), i(a.h, b.h));
}
// From the slot's lower-right corner to the whole slot as p goes to 1.
V4 Growing(const SSlot& s, float p)
{
    if (!s.valid)
        return None();
    // The lower right corner stays put. For the slot at (218, 97) sized 60 by 51, p = 0.5 gives
    // (248, 122.5) sized 30 by 25.5, which still ends at (278, 148).
    const float q = 1.0f - p;
    return V4(s.x + q * s.w, s.y + q * s.h, p * s.w, p * s.h);
}
V4 Shrinking(const SSlot& s, float p) { return Growing(s, 1.0f - p); }

} // namespace

CInventaire3D::CInventaire3D(CSystemMemorySurface* surf, CCamera* cam) : pCamera(cam), pSurfaceBuffer(surf) { Init(); }

// Objects left in the bag are switched off, but not one in hand. The hero is looked up again and
// may be gone by now.
CInventaire3D::~CInventaire3D()
{
    tableau_objet.clear();
    if (CPerso* heros = Heros())
        for (CObjet* o : heros->GetInventaire())
            if (!o->IsDans_main())
                o->SetActif(false);
}

// The table is rebuilt and a transition under way is dropped, as bRotate goes back to false.
void CInventaire3D::Init()
{
    InitializeSac();
    time_anim.Reset();
    time_anim.Start();
    bRotation = false;
    bRotate = false;
}

void CInventaire3D::SetResolution(CInterface::EResolution resolution)
{
    switch (resolution) {
    case CInterface::res_640_480:
        iSizeX = iSizeY = 1.0f;
        break;
    case CInterface::res_800_600:
        iSizeX = iSizeY = 1.25f;
        break;
    case CInterface::res_1024_768:
        iSizeX = iSizeY = 1.6f;
        break;
    default:
        // The factors are 1/640 and 1/480, so a surface of 1280 by 960 gives 2 on both axes. The
        // two can differ on a screen of another shape.
        iSizeX = static_cast<float>(CDirectDrawWindow::Surface().Width()) * 0.0015625f;
        iSizeY = static_cast<float>(CDirectDrawWindow::Surface().Height()) * 0.0020833333f;
        break;
    }
}

// ---- The table ----

void CInventaire3D::InitializeSac()
{
    // Restarted so that the first Avance does not add the time that went by before the table was
    // built.
    time_rotat.Reset();
    time_rotat.Start();
    tableau_objet.clear();
    indexSelected = nullptr;
    nextdirRotation = CInterface::none;
    iRotation = iRotation3 = 0.0f;
    for (auto& column : placement)
        std::fill(std::begin(column), std::end(column), nullptr);
    largeur_tableau_objet = hauteur_tableau_objet = 0;
    tb_x = tb_y = 0;
    objetTenu = nullptr;

    CPerso* const heros = Heros();
    std::vector<CObjet*> kinds;
    if (heros != nullptr)
        for (CObjet* o : heros->GetInventaire()) {
            o->Load_Automate();
            // The first object met of each kind stands for all of them, in inventory order.
            // getNbObjet counts the others.
            if (std::none_of(kinds.begin(), kinds.end(), [o](const CObjet* k) { return SameKind(k, o); }))
                kinds.push_back(o);
        }
    const int n = static_cast<int>(kinds.size());
    std::string milieu;
    if (n == 0) {
        // An empty bag, or no hero, still gets a full table of null cells, so moves and wrapping
        // work as usual.
        tableau_objet.assign(kLargeurMin * kHauteurMin, nullptr);
        largeur_tableau_objet = kLargeurMin;
        hauteur_tableau_objet = kHauteurMin;
    } else {
        // Lays the kinds out in a near square. For 7 kinds s is 2 and r is 3, more than s, so the
        // width becomes 3 and r becomes 1: rows of 3, 3 and 1. For 5 kinds the width stays 2, with
        // rows of 2, 2 and 1.
        const int s = static_cast<int>(std::sqrt(static_cast<double>(n)));
        int r = n - s * s;
        int width = s;
        if (r > s) {
            width = s + 1;
            r -= s;
        }
        const int height = r != 0 ? s + 1 : s;
        // The middle cell before any padding: for 7 kinds it is 3 * 1 + 1 = 4, the fifth kind. Its
        // type name is kept, not its index, because padding the rows to five shifts the indexes.
        const int middle = width * (height / 2) + width / 2;
        if (middle < n)
            milieu = kinds[static_cast<std::size_t>(middle)]->GetTypeName();
        if (width < kLargeurMin) {
            // Rows of exactly five cells, each with the row's objects first.
            std::size_t next = 0;
            for (int row = 0; row < height; ++row) {
                // The last row holds r objects when the division leaves a rest, else it is as full
                // as the others.
                const int count = (row == height - 1 && r != 0) ? r : width;
                for (int c = 0; c < kLargeurMin; ++c)
                    tableau_objet.push_back(c < count && next < kinds.size() ? kinds[next++] : nullptr);
            }
            width = kLargeurMin;
        } else {
            // Here the last row can be short. GetIndexTableau returns null for its absent cells.
            tableau_objet = kinds;
        }
        int rows = height;
        if (rows < kHauteurMin) {
            // The height is at least the width before padding, so a table of fewer than three rows
            // has already been widened to five cells and kLargeurMin is its true width.
            tableau_objet.insert(tableau_objet.end(), static_cast<std::size_t>((kHauteurMin - rows) * kLargeurMin),
                                 nullptr);
            rows = kHauteurMin;
        }
        largeur_tableau_objet = width;
        hauteur_tableau_objet = rows;
    }

    CObjet* const tenu = heros != nullptr ? heros->GetObjEnMain() : nullptr;
    if (tenu != nullptr) {
        auto it = std::find_if(tableau_objet.begin(), tableau_objet.end(),
                               [tenu](const CObjet* o) { return o != nullptr && SameKind(o, tenu); });
        // The table's object for this kind may not be the one that was held, so objetTenu keeps
        // the real one for PrepareToExit.
        indexSelected = it != tableau_objet.end() ? *it : nullptr;
        hasObjetMain = true;
        objetTenu = tenu;
        EnleveEnMain(heros->GetName());
    } else {
        hasObjetMain = false;
        auto it = std::find_if(tableau_objet.begin(), tableau_objet.end(), [&milieu](const CObjet* o) {
            return o != nullptr && !milieu.empty() && milieu == o->GetTypeName();
        });
        // With nothing in hand the selection is the middle kind, or the first cell when the layout
        // had no object in its middle.
        indexSelected = it != tableau_objet.end() ? *it : (tableau_objet.empty() ? nullptr : tableau_objet.front());
    }
    // A null selection matches the first empty cell, and a failed search gives -1, which is raised
    // to 0 below.
    const auto [x, y] = CalculIndexTableau(indexSelected);
    tb_x = std::max(x, 0);
    tb_y = std::max(y, 0);
    CalculPlacement(indexSelected, placement, tb_x, tb_y);
}

CObjet* CInventaire3D::GetIndexTableau(int posx, int posy) const
{
    // Does not wrap: callers bring the position into range first, and anything outside gives null.
    if (posx < 0 || posy < 0 || posx >= largeur_tableau_objet || posy >= hauteur_tableau_objet)
        return nullptr;
    const std::size_t index = static_cast<std::size_t>(posx + posy * largeur_tableau_objet);
    return index < tableau_objet.size() ? tableau_objet[index] : nullptr;
}

// Gives column and row, or -1 twice when the object is not in the table. Only the object that
// stands for its kind is found, as pointers are compared.
std::pair<int, int> CInventaire3D::CalculIndexTableau(const CObjet* obj) const
{
    const auto it = std::find(tableau_objet.begin(), tableau_objet.end(), obj);
    if (it == tableau_objet.end() || largeur_tableau_objet == 0)
        return {-1, -1};
    const int index = static_cast<int>(it - tableau_objet.begin());
    return {index % largeur_tableau_objet, index / largeur_tableau_objet};
}

void CInventaire3D::CalculPlacement(CObjet* obj, Placement& window, int x, int y) const
{
    for (auto& column : window)
        std::fill(std::begin(column), std::end(column), nullptr);
    // The object matters only when both coordinates are -1. Otherwise the position given decides,
    // and obj may be null.
    if (x == -1 && y == -1)
        std::tie(x, y) = CalculIndexTableau(obj);
    if (x == -1 || y == -1)
        return;
    const int w = largeur_tableau_objet, h = hauteur_tableau_objet;
    // Two columns on each side of x, wrapped at the edges. With five columns, x = 0 gives 3, 4, 0,
    // 1, 2 and x = 4 gives 2, 3, 4, 0, 1.
    const int columns[5] = {x < 2 ? w + x - 2 : x - 2, x == 0 ? w - 1 : x - 1, x, x + 1 > w - 1 ? 0 : x + 1,
                            x + 2 > w - 1 ? x - w + 2 : x + 2};
    const int above = y == 0 ? h - 1 : y - 1;
    const int below = y > h - 2 ? 0 : y + 1;
    for (int i = 0; i < 5; ++i) {
        window[i][1] = GetIndexTableau(columns[i], above);
        window[i][2] = GetIndexTableau(columns[i], y);
    }
    // The bottom row has slots in the three middle columns alone. Row 0 and column 5 of the window
    // stay null here, kept for objects sliding in.
    for (int i = 1; i <= 3; ++i)
        window[i][3] = GetIndexTableau(columns[i], below);
}

// ---- Requests ----

void CInventaire3D::Rotate(EDirection direction)
{
    // A request made during a transition is dropped, not queued.
    if (bRotate)
        return;
    // An object that is out must go back before the table can move. The move waits in
    // nextdirRotation, and Avance asks for it again once the put-back is over.
    if (hasObjetMain && direction != CInterface::reduit) {
        nextdirRotation = direction;
        direction = CInterface::reduit;
    }
    EDirection code = direction;
    const int w = largeur_tableau_objet, h = hauteur_tableau_objet;
    switch (direction) {
    case CInterface::minus:
        // The selected cell goes one to the right, so the objects on screen slide left, and past
        // the last column it starts again at 0.
        tb_x = tb_x + 1 >= w ? 0 : tb_x + 1;
        break;
    case CInterface::plus:
        tb_x = tb_x - 1 < 0 ? w - 1 : tb_x - 1;
        break;
    case CInterface::up:
        tb_y = tb_y + 1 >= h ? 0 : tb_y + 1;
        break;
    case CInterface::down:
        tb_y = tb_y - 1 < 0 ? h - 1 : tb_y - 1;
        break;
    case CInterface::reduit:
        // An empty cell has nothing to take out.
        if (indexSelected == nullptr)
            return;
        // The one request works both ways: it takes the object out or puts it back, and code tells
        // the animation which.
        if (!hasObjetMain) {
            hasObjetMain = true;
            Son("Inventaire_selection");
            code = CInterface::grossit;
        } else {
            hasObjetMain = false;
            Son("Inventaire_deselection");
            code = CInterface::reduit;
        }
        InitializeRotation(code);
        return;
    default:
        return;
    }
    // Nothing is selected while the table moves, so all objects turn at the slower pace and the
    // queries find no object until Avance sets the new selection.
    indexSelected = nullptr;
    Son("Inventaire_deplacement");
    time_anim.Reset();
    time_anim.Start();
    grigri = true;
    InitializeRotation(code);
}

void CInventaire3D::InitializeRotation(EDirection direction)
{
    bRotate = true;
    dirRotation = direction;
    iGlissement = 0.0f;
    time_rotation.Reset();
    time_rotation.Start();
    bRotation = true;
    // Needs dirRotation set and tb_x, tb_y already moved, as it reads the window at the new
    // position.
    CalculTransition();
}

void CInventaire3D::CalculTransition()
{
    // n is the window after the move, while placement still holds the one before. Only the objects
    // coming in are copied over, into the spare cells, so old and new are drawn together until
    // Avance reloads the window.
    Placement n{};
    CalculPlacement(nullptr, n, tb_x, tb_y);
    auto& p = placement;
    switch (dirRotation) {
    case CInterface::down:
        for (int i = 0; i < 5; ++i)
            p[i][0] = n[i][1];
        p[5][1] = p[5][2] = p[4][3] = nullptr;
        break;
    case CInterface::up:
        // Objects come in from below. The outer columns have no bottom slot, so theirs come from
        // the middle row.
        p[0][0] = n[0][2];
        p[1][0] = n[1][3];
        p[2][0] = n[2][3];
        p[3][0] = n[3][3];
        p[4][0] = n[4][2];
        p[5][1] = p[5][2] = p[4][3] = nullptr;
        break;
    case CInterface::minus:
        for (int i = 0; i < 5; ++i)
            p[i][0] = nullptr;
        p[5][1] = n[4][1];
        p[5][2] = n[4][2];
        // Cell (4, 3) has no slot at rest, so it can carry the object that comes in on the bottom
        // row.
        p[4][3] = n[3][3];
        break;
    case CInterface::plus:
        for (int i = 0; i < 5; ++i)
            p[i][0] = nullptr;
        // Column 5 also serves for objects entering on the left: CalculePosition draws it at
        // column 0 for this direction.
        p[5][1] = n[0][1];
        p[5][2] = n[0][2];
        p[4][3] = n[1][3];
        break;
    default:
        break;
    }
}

int CInventaire3D::interpol(int posd, int posa, float pourcentage)
{
    // The cast drops the fraction: from 100 to 97 at 0.5 the sum is 98.5 and the result 98.
    return static_cast<int>(static_cast<float>(posa - posd) * pourcentage + static_cast<float>(posd));
}

V4 CInventaire3D::CalculePosition(int i, int j) const
{
    if (i < 0 || i >= kColonnes || j < 0 || j >= kLignes)
        return None();
    // Window rows 1 to 3 match slot rows 0 to 2. Row 0 has no slot of its own.
    const int k = j == 0 ? 0 : j - 1;
    const float p = iGlissement, q = 1.0f - p;
    const SSlot S = Slot(i, k);
    const bool centre = i == 2 && j == 2;
    const SSlot sel = Slot(2, 1);
    // Taking out or putting back changes the centre cell alone. The other cells stay in their
    // slots.
    if (!bRotate || dirRotation == CInterface::grossit || dirRotation == CInterface::reduit) {
        if (centre && bRotate) {
            // g goes from 0 to 1 when the object comes out and back to 0 when it returns, and the
            // middle of the slot stays fixed. For the slot at (278, 184) sized 76 by 100, g = 0.5
            // gives (259, 159) sized 114 by 150.
            const float g = dirRotation == CInterface::grossit ? p : q;
            return V4(sel.x - g * sel.w / 2.0f, sel.y - g * sel.h / 2.0f, sel.w * (1.0f + g), sel.h * (1.0f + g));
        }
        if (centre && hasObjetMain)
            return V4(sel.x - float(int(sel.w) / 2), sel.y - float(int(sel.h) / 2), 2.0f * sel.w, 2.0f * sel.h);
        return j == 0 || i == 5 ? None() : AtRest(S);
    }
    switch (dirRotation) {
    case CInterface::down:
        if (j == 0)
            return Growing(Slot(i, 0), p);
        if (j == 1)
            return Moving(Slot(i, 0), Slot(i, 1), p);
        // The middle row drops to the bottom slots in the three inner columns. The outer ones have
        // no slot below and shrink away.
        if (j == 2)
            return (i >= 1 && i <= 3) ? Moving(Slot(i, 1), Slot(i, 2), p) : Shrinking(Slot(i, 1), p);
        return Shrinking(Slot(i, 2), p);
    case CInterface::up:
        // Each incoming object grows in the lowest slot of its column, matching the cells
        // CalculTransition filled.
        if (j == 0)
            return (i >= 1 && i <= 3) ? Growing(Slot(i, 2), p) : Growing(Slot(i, 1), p);
        if (j == 1)
            return Shrinking(Slot(i, 0), p);
        if (j == 2)
            return Moving(Slot(i, 1), Slot(i, 0), p);
        return Moving(Slot(i, 2), Slot(i, 1), p);
    case CInterface::minus:
        if (j == 0)
            return None();
        if (i == 0)
            return Shrinking(S, p);
        // Column 0 has no bottom slot to receive this object, so it shrinks where it is.
        if (i == 1)
            return j == 3 ? Shrinking(Slot(1, 2), p) : Moving(S, Slot(0, k), p);
        if (i == 2 || i == 3)
            return Moving(S, Slot(i - 1, k), p);
        if (i == 4)
            return j == 3 ? Growing(Slot(3, 2), p) : Moving(S, Slot(3, k), p);
        // Column 5 grows into the rightmost slots while the old column 4 leaves them.
        return Growing(Slot(4, k), p);
    case CInterface::plus:
        if (j == 0)
            return None();
        if (i <= 2)
            return Moving(S, Slot(i + 1, k), p);
        if (i == 3)
            return j == 3 ? Shrinking(Slot(3, 2), p) : Moving(S, Slot(4, k), p);
        // The bottom cell of column 4 carries the object coming in on the left, so it grows in the
        // bottom slot of column 1.
        if (i == 4)
            return j == 3 ? Growing(Slot(1, 2), p) : Shrinking(S, p);
        return Growing(Slot(0, k), p);
    default:
        return None();
    }
}

// ---- The frame ----

void CInventaire3D::DoFrame(CSurface&, bool devant)
{
    // This call redraws the centre cell alone and leaves the clocks untouched, so a frame that
    // uses both calls does not animate twice.
    if (devant) {
        DrawCell(2, 2);
        return;
    }
    Avance();
    for (int j = 0; j < kLignes; ++j)
        for (int i = 0; i < kColonnes; ++i)
            DrawCell(i, j);
}

void CInventaire3D::Avance()
{
    const float t = static_cast<float>(time_rotat.Time());
    iRotation += kVitesseSelection * t;
    iRotation3 += kVitesseAutres * t;
    // A full turn starts again from 0, and the small excess is dropped.
    if (iRotation >= 360.0f)
        iRotation = 0.0f;
    if (iRotation3 >= 360.0f)
        iRotation3 = 0.0f;
    time_rotat.Reset();
    time_rotat.Start();
    if (!bRotate)
        return;
    const bool sortie = dirRotation == CInterface::grossit || dirRotation == CInterface::reduit;
    // Time since the start multiplied by the speed: 0.15 s gives 0.5 for a take-out, 0.25 s gives
    // 0.5 for a move.
    const float p = static_cast<float>(time_rotation.Time()) * (sortie ? kVitesseSortie : kVitesseDeplacement);
    iGlissement = p;
    if (p <= 1.0f)
        return;
    iGlissement = 1.0f;
    // Has to come before the Rotate call below, which ignores requests while bRotate is set.
    bRotate = false;
    CalculPlacement(nullptr, placement, tb_x, tb_y);
    indexSelected = GetIndexTableau(tb_x, tb_y);
    if (!sortie) {
        // The new selection goes from the slow angle to the fast one. Copying the angle keeps it
        // from jumping.
        iRotation = iRotation3;
        Son("Inventaire_fin_deplacement");
    }
    if (nextdirRotation != CInterface::none) {
        const EDirection next = nextdirRotation;
        // Cleared before the call, or the same move would be asked for again at the end of the
        // next transition.
        nextdirRotation = CInterface::none;
        Rotate(next);
    }
}

void CInventaire3D::DrawCell(int i, int j)
{
    CObjet* const o = placement[i][j];
    if (o == nullptr)
        return;
    const V4 r = CalculePosition(i, j);
    if (r.iC[0] == -1.0f || r.iC[1] == -1.0f || r.iC[2] == -1.0f || r.iC[3] == -1.0f)
        return;
    const CT2DVector<int> size(static_cast<int>(r.iC[2] * iSizeX), static_cast<int>(r.iC[3] * iSizeY));
    const CT2DVector<int> corner(static_cast<int>(r.iC[0] * iSizeX), static_cast<int>(r.iC[1] * iSizeY));
    // Below two pixels the half height used for the viewport in PositionneCamera could be 0.
    if (size.iC[0] < 2 || size.iC[1] < 2)
        return;
    RenderObjet(o, CT2DVector<int>(corner.iC[0] + size.iC[0] / 2, corner.iC[1] + size.iC[1] / 2), size);
}

bool CInventaire3D::PositionneCamera(CObjet* o, int x, int y, float rotation, float, int taillex, int tailley)
{
    if (o->GetType() == nullptr) {
        // The cell is tried again on every frame, so signales remembers the object and its message
        // shows once.
        if (std::find(signales.begin(), signales.end(), o) == signales.end()) {
            signales.push_back(o);
            InterfaceError("Inventaire : Attention !!! le mesh de l'objet %s n'est pas charg\xe9 !!", o->GetName());
        }
        return false;
    }
    CMeshElementSet& elements = o->GetElements();
    // The first element with a mesh gives the frame and the radius for aiming. An object with no
    // mesh is not drawn.
    auto e = std::find_if(elements.Begin(), elements.End(), [](const auto& el) { return el.Pointer() != nullptr; });
    if (e == elements.End())
        return false;
    const C3DFrame& E = e->Frame();
    CCamera& camera = *pCamera;
    C3DFrame& frame = camera.Frame();
    // The camera takes the object's pose, turns by the angle and then steps back along its own
    // axes. The object itself stays still: it seems to turn because the camera goes round it.
    frame.Translation(C3DFrame::World(), E.Translation(C3DFrame::World()));
    frame.Rotation(C3DFrame::World(), E.Rotation(C3DFrame::World()));
    frame.Rotation(E, CQuaternion(V3(0.0f, 0.0f, 1.0f), rotation * kPi / 180.0f));
    frame.Translate(frame, kRecul);

    camera.FieldOfView(kFovLarge, taillex, tailley, taillex, tailley);
    const int half = tailley / 2;
    // The viewport is a square as high as the cell and centred on it. For a height of 100 at (316,
    // 234) it runs from 266 to 365 and from 184 to 283.
    camera.Viewport(CViewport(x - half, y - half, x + half - 1, y + half - 1));
    const CViewport& v = camera.Viewport();
    const float aspect = static_cast<float>(v.Width()) / static_cast<float>(v.Height());
    const float R = e->Pointer()->Box().Radius() == 0.0f ? 1.0f : e->Pointer()->Box().Radius();
    const float G = static_cast<float>(E.Scale(C3DFrame::World()));
    // The distance at which a sphere of this radius just touches the edges of the view cone. With
    // R * G at 10, an aspect of 1 and a half angle of 30 degrees, d is 20.
    const float d = R * G * aspect / std::sin(camera.FieldOfView() / 2.0f);

    const COBBox box = OrientedBoundingBox(E, elements);
    const V3 B = Transform(E.Rotation(C3DFrame::World()), box.Center() * G) + E.Translation(C3DFrame::World());
    // The position set above now gives the direction of view alone. The camera is then placed on
    // that line at distance d from the centre of the box.
    V3 view = B - frame.Translation(C3DFrame::World());
    if (view.Length() > 0.0f)
        view = view * (1.0f / view.Length());
    else
        view = V3(0.0f, 0.0f, 1.0f);
    frame.Rotation(C3DFrame::World(), CQuaternion(view, V3(0.0f, -1.0f, 0.0f)));
    frame.Translation(C3DFrame::World(), B - view * d);
    camera.Center(CT2DVector<float>(static_cast<float>(x), static_cast<float>(y)));
    return true;
}

void CInventaire3D::RenderObjet(CObjet* obj, CT2DVector<int> pos, CT2DVector<int> taille)
{
    const float angle = obj == indexSelected ? iRotation : iRotation3;
    // The camera is shared by all the cells, so it must be aimed again before each object is
    // drawn. Success also means that GetType() is not null below.
    if (!PositionneCamera(obj, pos.iC[0], pos.iC[1], angle, 0.0f, taille.iC[0], taille.iC[1]))
        return;
    const bool skinned = obj->GetType()->IsSquelette();
    CMeshElementSet& elements = obj->GetElements();
    for (auto e = elements.Begin(); e != elements.End(); ++e) {
        if (e->Pointer() == nullptr)
            continue;
        // A skinned mesh is placed by the skeleton of the whole object, a plain one by the frame
        // of its own element.
        if (skinned)
            sceneSoftwarePipeline.Draw(*pCamera, obj->GetSquelette(), *e->Pointer(), kDrawFlags, 0);
        else
            sceneSoftwarePipeline.Draw(*pCamera, e->Frame(), *e->Pointer(), kDrawFlags, 0);
    }
}

// ---- Leaving and queries ----

void CInventaire3D::PrepareToExit()
{
    CPerso* const heros = Heros();
    if (hasObjetMain && indexSelected != nullptr && heros != nullptr) {
        // The object that was held goes back, not the first of its kind.
        const CObjet* main = objetTenu != nullptr && SameKind(objetTenu, indexSelected) ? objetTenu : indexSelected;
        MetEnMain(heros->GetName(), main->GetName(), "");
    }
    Son("Inventaire_quitter");
}

int CInventaire3D::getNbObjet() const
{
    CPerso* const heros = Heros();
    // Gives 0 while the table moves, since the selection is null until the move ends.
    if (indexSelected == nullptr || heros == nullptr)
        return 0;
    const std::vector<CObjet*>& sac = heros->GetInventaire();
    return static_cast<int>(
        std::count_if(sac.begin(), sac.end(), [this](const CObjet* o) { return SameKind(o, indexSelected); }));
}

const char* CInventaire3D::GetSelectedObjetType() const
{
    // Null when nothing is selected, so callers must test it. GetSelectedObjetName gives an empty
    // string instead.
    return indexSelected != nullptr ? indexSelected->GetTypeName() : nullptr;
}

std::string CInventaire3D::GetSelectedObjetName() const
{
    // The name of the object that stands for its kind in the table, which may differ from the one
    // that was in hand.
    return indexSelected != nullptr ? indexSelected->GetName() : std::string();
}
