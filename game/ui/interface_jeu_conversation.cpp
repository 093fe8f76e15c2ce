// The two conversation steps of each frame: the dialogue plate, whose poll
// of the current line is what moves a dialogue on, and the subject list on
// its medallion, which slides in from above in 0.6 s when the list opens
// and back out when it closes, with the keys that pick a subject.
#include "game/common/dialogue.h"
#include "game/common/shell_globals.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_music.h"
#include "game/state/interface_moteur.h"
#include "game/ui/interface_dispatcher.h"
#include "game/ui/interface_jeu.h"
#include "media/text/surface_dc.h"
#include "platform/directdraw_window.h"

namespace {

constexpr double kDureeGlissement = 0.6;
// The margin in pixels that the plate adds to the dialogue rectangle at the sides and to the text
// above and below.
constexpr int kBordPlaque = 10;
// Either bit shows the plate, but AffichePlaque polls and measures the text for kModeDialogue
// alone.
constexpr std::uint8_t kModesDialogue = CInterfaceMoteur::kModeDialogue | CInterfaceMoteur::kModeDialogueNB;

std::uint8_t Mode() { return InterfaceMoteur.Mode(); }
void ClearMode(std::uint8_t bits) { InterfaceMoteur.Mode(static_cast<std::uint8_t>(Mode() & ~bits)); }

// The medallion's travel: from above the screen down to its place.
float HauteurMedaillon(CInterface::EResolution resolution)
{
    // The heights grow with the screen: 395 times 1.25 is 493.75, and 395 times 1.6 is 632. Any
    // other resolution takes the default 395.
    switch (resolution) {
    case CInterface::res_800_600:
        return 493.75f;
    case CInterface::res_1024_768:
        return 632.0f;
    default:
        return 395.0f;
    }
}

} // namespace

void AffichePlaqueInterface() { CInterfaceJeu::AffichePlaque(); }
void GereSujetInterface() { CInterfaceJeu::GereSujet(); }

void CInterfaceJeu::AffichePlaque()
{
    CInterfaceJeu* const self = pInterface;
    if (self == nullptr)
        return;
    const RECT& rd = self->rectDialogue;
    if (pClassDialogue != nullptr && (Mode() & CInterfaceMoteur::kModeDialogue)) {
        // The poll stays outside the subtitle test, so a dialogue still advances when bSousTitres
        // is off.
        const auto [text, speaker] = pClassDialogue->GetCurrentRepliqueOfDialogue();
        (void)speaker;
        if (bSousTitres && text != nullptr) {
            // Measured, not drawn: the overlay writes it later in the frame.
            CSurfaceDC dc(Vezaziz::CDirectDrawWindow::Surface());
            if (dc.Get() != nullptr) {
                // The area starts at the top of the screen, so a long text is not held to the
                // height of rectDialogue while it is measured.
                tmgr.Page().area = {rd.left, 0, rd.right, rd.bottom};
                tmgr.Text().text = text;
                tmgr.Text().textlen = static_cast<int>(std::char_traits<char>::length(text));
                tmgr.Format().hformat = VTD_left;
                tmgr.Format().vformat = VTD_vcenter;
                tmgr.Format().lhpercent = static_cast<int>(self->ptxtparams.uiLineHeightPercent);
                tmgr.Font().Use(dc.Get(), self->ptxtparams.hFont);
                tmgr.DisplayOn() = false;
                VTDFormatInfos lines;
                tmgr.DrawTextA(dc.Get(), &lines);
                // Display has to come back on, since tmgr is shared and later text would otherwise
                // be measured without being drawn.
                tmgr.DisplayOn() = true;
                RECT first{}, last{};
                if (lines.GetRect(0, &first) && lines.GetRect(lines.GetLineNumber() - 1, &last))
                    self->txt_height = last.bottom - first.top;
            }
        }
    }
    if ((Mode() & kModesDialogue) && bSousTitres && pPlaqueDialogue) {
        // The plate's bottom hangs from the middle of the rectangle and its top rises with the
        // text. With top 400, bottom 460 and txt_height 40, h is 30 and m is 430, so the plate
        // runs from 380 to 440.
        const LONG h = (rd.bottom - rd.top) / 2;
        const LONG m = rd.top + h;
        const RECT plate = {rd.left - kBordPlaque, m - self->txt_height - kBordPlaque, rd.right + kBordPlaque,
                            rd.bottom - h + kBordPlaque};
        AfficheSprite3D(pPlaqueDialogue->material, plate);
    }
}

void CInterfaceJeu::GereSujet()
{
    CInterfaceJeu* const self = pInterface;
    if (self == nullptr || pClassDialogue == nullptr)
        return;
    CDialogue& d = *pClassDialogue;

    if (d.lance_sujet == 0) {
        const bool sujet = (Mode() & CInterfaceMoteur::kModeSujet) != 0;
        // old_mode_sujet holds the state of the last frame, so a slide starts on the change alone
        // and its clock is not restarted every frame. An empty list opens without a slide.
        if (sujet && old_mode_sujet == 0 && !d.liste_sujet.empty()) {
            etat_medaillon = 1;
            time_medaillon.Reset();
            time_medaillon.Start();
        } else if (!sujet && old_mode_sujet == 1) {
            etat_medaillon = -1;
            time_medaillon.Reset();
            time_medaillon.Start();
        }
    }
    if (etat_medaillon == 0) {
        hauteur_medaillon = 0;
    } else {
        const float H = HauteurMedaillon(self->GetResolution());
        const double t = time_medaillon.Time();
        if (t > kDureeGlissement) {
            hauteur_medaillon = etat_medaillon == 1 ? 0 : static_cast<int>(-H);
            etat_medaillon = 0;
        } else {
            const float share = static_cast<float>(t / kDureeGlissement);
            // With a height of 395 and t at 0.15 s the share is 0.25: opening gives -296, closing
            // gives -98. Zero is the resting place.
            hauteur_medaillon = static_cast<int>(etat_medaillon == 1 ? share * H - H : -share * H);
        }
    }

    // Tested after the slide code, so the medallion can finish sliding out once the mode bit is
    // gone.
    if (!(Mode() & CInterfaceMoteur::kModeSujet)) {
        old_mode_sujet = 0;
        return;
    }
    if (etat_medaillon != 0) {
        old_mode_sujet = d.lance_sujet == 0;
        return;
    }

    const bool dialogue = (Mode() & CInterfaceMoteur::kModeDialogue) != 0;
    const bool quitte = InterfaceMoteur.GetCommandeR(CInterfaceMoteur::sujet_exit) || d.liste_sujet.empty() ||
                        (d.Clic_sujet && d.quit_after);
    // Leaving needs a reason and no line in progress. bloquant keeps the player in the list until
    // Clic_sujet is set.
    if (quitte && (!d.bloquant || d.Clic_sujet) && !dialogue) {
        d.ForceStopDialogue();
        InterfaceMoteur.RestoreAllCommandeState();
        // The list commands are disabled after the restore, so they end up off whatever state it
        // brings back.
        for (int row : {CInterfaceMoteur::sujet_up, CInterfaceMoteur::sujet_down, CInterfaceMoteur::sujet_exit,
                        CInterfaceMoteur::sujet_ok})
            InterfaceMoteur.SetCommandeValide(row, 0);
        ClearMode(CInterfaceMoteur::kModeSujet | CInterfaceMoteur::kModeDialogue);
        d.Num_sujet_select = 0;
        d.lance_sujet = 0;
        hauteur_medaillon = 0;
        // The list slides out only if it was on show in the last frame, so old_mode_sujet is read
        // here before it is cleared.
        etat_medaillon = old_mode_sujet ? -1 : 0;
        time_medaillon.Reset();
        time_medaillon.Start();
        old_mode_sujet = 0;
        return;
    }
    if (d.lance_sujet == 0 && !dialogue) {
        // A blocking dialogue can get here with an empty list, where size() - 1 would wrap round
        // to a huge index.
        const std::uint32_t last = d.liste_sujet.empty() ? 0 : static_cast<std::uint32_t>(d.liste_sujet.size() - 1);
        if (InterfaceMoteur.GetCommandeR(CInterfaceMoteur::sujet_up) && d.Num_sujet_select > 0) {
            --d.Num_sujet_select;
            JouerBruitage("Sujet_deplacement", "", 100, 300.0f, 4000.0f, false);
        }
        if (InterfaceMoteur.GetCommandeR(CInterfaceMoteur::sujet_down) && d.Num_sujet_select < last) {
            ++d.Num_sujet_select;
            JouerBruitage("Sujet_deplacement", "", 100, 300.0f, 4000.0f, false);
        }
        if (InterfaceMoteur.GetCommandeR(CInterfaceMoteur::sujet_ok) && d.Num_sujet_select < d.liste_sujet.size()) {
            const SNumDialogue s = d.liste_sujet[d.Num_sujet_select];
            if (d.reorient)
                OrienteIntervenantsDialogue(s.mission, s.episode, s.sequence, s.evenement, s.dialogue);
            d.PlayDialogue(s.mission, s.episode, s.sequence, s.evenement, s.dialogue);
            InterfaceMoteur.UpdateToucheSujet();
        }
    }
    // While a subject runs this stores 0, so the return to the list counts as a new opening and
    // the medallion slides in again.
    old_mode_sujet = d.lance_sujet == 0;
}
