// One frame of a character: its animation time, the state its automaton
// moves to at the end of each cycle (from the command, the queued actions,
// falls and landings), the queued action played with its turn, slide and
// callback, the blend into a new animation, then the collisions.
#include <algorithm>
#include <string>

#include "engine/core/animation.h"
#include "engine/core/console.h"
#include "engine/core/hierarchy.h"
#include "game/entities/entity_step.h"
#include "game/entities/perso.h"
#include "game/entities/type_binding.h"
#include "game/entities/world_placement.h"
#include "game/state/interface_moteur.h"

using namespace Vezaziz;

namespace {

// The blend weight, shared by every character.
float prop = 1.0f;

constexpr const char* kDebutTomber = "debut tomber";
constexpr const char* kDebutTomberArriere = "debut tomber arriere";
constexpr const char* kTomber = "tomber";
constexpr const char* kReception = "reception";

bool IsFalling(const std::string& state)
{
    return state == kDebutTomber || state == kTomber || state == kDebutTomberArriere;
}

} // namespace

// The clock's seconds since the last step; a fresh binding and a stopped
// clock start it again first.
double CPerso::ClockStep()
{
    if (tim == -1.0) {
        tim = 0.0;
        globalTime.Start();
    }
    if (stoptime) {
        globalTime.Start();
        stoptime = false;
    }
    const double elapsed = globalTime.Time();
    globalTime.Start();
    return elapsed;
}

CStateIterator CPerso::NextStateFor(int code)
{
    return NextState(type->GetCStateAutomata(), currentState, code, randAnim);
}

// A state of the fall: entered at its start, its sound at the start.
void CPerso::EnterState(CStateIterator state)
{
    currentState = state;
    current = state->first;
    coll2D = state->second.data.flagColl2D;
    tim = 0.0;
    globalTime.Start();
    if (state->second.data.joue_depart)
        JoueBruitageSynchroAnimation();
}

void CPerso::PlayCurrent() { PlayState(*type, current, PoseTime(*type, tim), squelette, anim); }

void CPerso::TurnReference(const CQuaternion& q)
{
    if (type->IsNichi())
        UpdateRotationNichi(q);
    else
        pFrameRepere->Rotation(C3DFrame::World(), q);
}

void CPerso::MoveReferencePlate(const CT3DVector<float>& p)
{
    // The hips of a skinned model of the first kind hang under the plate
    // while it moves, so that the body goes with it.
    C3DFrame* hips = nullptr;
    if (type->IsNichi() && squelette.Size() >= 3) {
        hips = &squelette[2].Frame();
        hips->Link(*pFrameRepere, true);
    }
    pFrameRepere->Translation(C3DFrame::World(), p);
    if (hips != nullptr)
        hips->Link(squelette.Frame(), true);
}

void CPerso::StartAction(const SBufAction& action)
{
    current_action = action;
    glissement = action.deplacement;
    pos_glissement = action.pos_final;
    qStart = Unit(pFrameRepere->Rotation(C3DFrame::World()));
    play_action_buffer = true;
}

void CPerso::EndAction()
{
    const SBufAction done = EndQueuedAction(current_action, liste_action);
    if (!done.orient.empty()) {
        CQuaternion target;
        if (type != nullptr && ActionTarget(done, *type, *pFrameRepere, *pFramePrincipal, target))
            TurnReference(target);
        current_action.orient.clear();
    }
}

// The last stretch to a waypoint: when one more cycle of N would carry the
// character past the goal, it slides onto it and stops walking.
void CPerso::PreciseMove(CStateIterator& N)
{
    CMapAnimDatabase& databases = type->GetmapAnimDatabase();
    const auto database = databases.find(N->first);
    const CAnimation* track = nullptr;
    if (database != databases.end()) {
        static constexpr const char* kNichi[] = {"HEX_REPERE", nullptr, nullptr};
        static constexpr const char* kOthers[] = {"_REPERE_", "_repere_", "_Repere_"};
        const char* const* names = type->IsNichi() ? kNichi : kOthers;
        for (int i = 0; i < 3 && names[i] != nullptr; ++i) {
            const char* const name = names[i];
            const auto found = database->second.Find(name);
            if (found != database->second.End()) {
                track = &found->second;
                break;
            }
        }
    }
    if (track == nullptr) {
        console << NomPerso
                << " : Impossible d'\xe9" "ffectuer le d\xe9placement pr\xe9" "cis de ce perso car on a pas trouver sa plaque "
                   "repere nomm\xe9 : _repere_"
                << std::endl;
        deplacement_precis = false;
        return;
    }
    if (track->TranslationDatabase().empty()) {
        console << NomPerso
                << " : Impossible d'\xe9" "ffectuer le d\xe9placement pr\xe9" "cis de ce perso car on a pas trouver la clef "
                   "d'animation de d\xe9placement sa plaque repere "
                << std::endl;
        deplacement_precis = false;
        return;
    }
    const CT3DVector<float> S =
        track->TranslationDatabase().back().value.v * static_cast<float>(pFramePrincipal->Scale(C3DFrame::World()));
    if (pointPassage.empty()) {
        deplacement_precis = false;
        return;
    }
    const CT3DVector<float>& G = pointPassage.back().translation;
    const float g = pointPassage.back().radius;
    const CT3DVector<float> M = pFramePrincipal->Translation(C3DFrame::World());
    const int count = static_cast<int>(pointPassage.size());
    if (test_pp_visible && count > 2 && ppDesti < count - 2)
        return;
    const float d = (M - G).Length();
    if (S.Length() > d - g) {
        glissement = true;
        // The point at g from the waypoint, on the character's side.
        pos_glissement = g == 0.0f || d == 0.0f ? G : Interpolation(G, M, g / d);
        const CStateIterator rest = NextStateFor(0);
        if (rest != type->GetCStateAutomata().End())
            N = rest;
    }
}

void CPerso::Bouge(int commande)
{
    if (pause) {
        CollisionPerso();
        return;
    }
    if (type == nullptr)
        return;
    CType* const bound = type;
    CStateAutomata& automata = type->GetCStateAutomata();
    if (currentState == automata.End())
        return;
    const CStepGuard guard(bouge_en_cours);
    if (!guard.Entered())
        return;

    const double dt = std::min(ClockStep(), 0.2);
    const int rate = timeInterval + timeInterval * currentState->second.data.speedVariation / 100;
    tim += rate * dt;

    // Falls and landings, from what the last collision step found.
    const int tomber = CInterfaceMoteur::GetCodeCommande("Tomber");
    if (fallDown && !landing && coll2D && (collision_active & 8) != 0) {
        if (!IsFalling(current)) {
            const CStateIterator debut = automata.Find(kDebutTomber);
            if (debut != automata.End()) {
                UpdatePosition();
                const CStateIterator arriere = automata.Find(kDebutTomberArriere);
                EnterState(current == "pause - recul" && arriere != automata.End() ? arriere : debut);
            } else {
                pFramePrincipal->Translate(C3DFrame::World(), CT3DVector<float>(0.0f, 15.0f, 0.0f));
            }
        }
        commande = tomber;
    } else if (landing && IsFalling(current)) {
        const CStateIterator reception = automata.Find(kReception);
        if (reception != automata.End()) {
            UpdatePosition();
            EnterState(reception);
            landing = false;
        }
        commande = CInterfaceMoteur::GetCodeCommande("Reception");
    }

    const auto holdsQueue = [this] {
        return !liste_action.empty() && current != kTomber && current != kReception && current != kDebutTomber;
    };

    // A breakable state ends its cycle at once when it has somewhere else
    // to go.
    if (currentState->second.data.breakable) {
        const int k = holdsQueue() && current != kDebutTomberArriere ? liste_action.front().next_event : commande;
        CStateIterator N = NextStateFor(k);
        if (N == automata.End())
            N = NextStateFor(defautAutomate);
        if (N == automata.End())
            N = NextStateFor(0);
        if (N != automata.End() && N != currentState)
            tim = PlayedLength(currentState->second.data) + 1;
    }

    // The player's own turning animations leave the reference frame where
    // the key handler turns it.
    bool turnSaved = false;
    CQuaternion savedTurn;
    if (previous == nullptr && !ia_active && liste_action.empty()) {
        int row = -1;
        if (current.compare(0, 13, "tourne gauche") == 0)
            row = CInterfaceMoteur::tourner_gauche;
        else if (current.compare(0, 13, "tourne droite") == 0)
            row = CInterfaceMoteur::tourner_droite;
        if (row >= 0) {
            savedTurn = pFrameRepere->Rotation(*pFramePrincipal);
            turnSaved = true;
            if (commande != InterfaceMoteur.GetCodeCommande(row))
                tim += timeInterval * dt;
        }
    }
    const auto restoreTurn = [&] {
        if (turnSaved) {
            pFrameRepere->Rotation(*pFramePrincipal, savedTurn);
            turnSaved = false;
        }
    };

    // Every cycle that ended in this frame.
    while (tim > PlayedLength(currentState->second.data)) {
        PlayCurrent();
        restoreTurn();
        tim -= PlayedLength(currentState->second.data);
        if (glissement) {
            glissement = false;
            MoveReferencePlate(pos_glissement);
            // The slide of a precise move ends on the waypoint.
            if (deplacement_precis) {
                deplacement_precis = false;
                arrive = true;
            }
        }
        if (play_action_buffer) {
            EndAction();
            play_action_buffer = false;
            // A callback may have taken the character's type away.
            if (type != bound || currentState == automata.End())
                return;
        }

        CStateIterator N = automata.End();
        if (holdsQueue()) {
            const SBufAction action = liste_action.front();
            N = NextStateFor(action.next_event);
            if (N != automata.End()) {
                StartAction(action);
            } else {
                N = NextStateFor(defautAutomate);
                if (N == automata.End())
                    N = NextStateFor(0);
                if (TransitionIsBloquant(automata, currentState, 0)) {
                    console << " le perso " << NomPerso
                            << " ne peut effectuer la commande m\xe9moris\xe9" "e donc cette commande est retir\xe9" "e de la liste"
                            << std::endl;
                    liste_action.erase(liste_action.begin());
                }
            }
        } else {
            N = NextStateFor(previous == nullptr && defautAutomate != 0 ? defautAutomate : commande);
            if (N == automata.End())
                N = NextStateFor(0);
        }
        if (N == automata.End())
            N = currentState;

        if (!currentState->second.data.joue_depart)
            JoueBruitageSynchroAnimation();
        UpdatePosition();
        if (deplacement_precis && deplacement)
            PreciseMove(N);
        // A new state takes its own pose at once: nothing starts a blend
        // here; one carried by a saved game plays out below.
        currentState = N;
        current = N->first;
        coll2D = N->second.data.flagColl2D;
        if (N->second.data.joue_depart)
            JoueBruitageSynchroAnimation();
    }

    // Within the cycle.
    const float fraction = static_cast<float>(tim / PlayedLength(currentState->second.data));
    if (!current_action.orient.empty()) {
        CQuaternion target;
        if (ActionTarget(current_action, *type, *pFrameRepere, *pFramePrincipal, target)) {
            PlayCurrent();
            TurnReference(Unit(Slerp(qStart, target, fraction)));
        }
    } else {
        PlayCurrent();
    }
    if (glissement)
        MoveReferencePlate(Interpolation(start_glissement, pos_glissement, fraction));

    if (morphAnim && !cutAnim) {
        if (const CAnimationPointerSet* const set = type->GetAnimSet(lastAnim)) {
            const CT3DVector<float> translation = pFrameRepere->Translation(*pFramePrincipal);
            const CQuaternion rotation = pFrameRepere->Rotation(*pFramePrincipal);
            const float t = static_cast<float>(lastTime + 1.0);
            if (type->IsSquelette())
                MergeAnimationSet(*set, t, prop, squelette, 31);
            else
                MergeAnimationSet(*set, t, prop, anim, 31);
            pFrameRepere->Translation(*pFramePrincipal, translation);
            pFrameRepere->Rotation(*pFramePrincipal, rotation);
        }
        prop -= 0.33f;
        if (prop < 0.0f) {
            prop = 1.0f;
            morphAnim = false;
        }
    }
    restoreTurn();

    CollisionPerso();
}
