#include "tests/support/type_factory.h"

#include <algorithm>
#include <set>

#include "engine/core/quaternion.h"
#include "game/state/interface_moteur.h"

namespace test {

namespace {

using Vezaziz::CQuaternion;
using V3 = Vezaziz::CT3DVector<float>;

constexpr float kPi = 3.14159265f;
// Exported models stand with +z up: binding takes this quarter turn about
// x off the pelvis, the hand and an object's first element again.
const CQuaternion kUpright(V3(1.0f, 0.0f, 0.0f), kPi / 2.0f);
// The figure's reference plate, pelvis and hand are turned half a turn from
// the body, as the content kit's figures are: the figure looks along its
// body's +z, which is its plate's -z, the way the game turns a model.
// Written exactly, so that a figure turned back by the same half turn has
// its plate's axes exactly.
const CQuaternion kHalfTurn(0.0f, 1.0f, 0.0f, 0.0f);

} // namespace

TypeFactory::TypeFactory(std::vector<std::string> extraCommands) : iPrevious(SetTypeSource(this))
{
    std::set<int> codes;
    const auto add = [&](const std::string& name) {
        const int code = CInterfaceMoteur::GetCodeCommande(name);
        if (code != 0 && name != "pause" && name != "stop" && codes.insert(code).second)
            iCommands.push_back(name);
    };
    for (int row = 0; row < CInterfaceMoteur::nb_commande_clavier; ++row)
        add(InterfaceMoteur.GetStringCommande(row));
    for (const std::string& name : extraCommands)
        add(name);
}

TypeFactory::~TypeFactory() { SetTypeSource(iPrevious); }

bool TypeFactory::Build(CType& type)
{
    const bool objet = type.GetKind() == CType::objet;
    CStateAutomata& automata = type.GetCStateAutomata();
    AnimationState oneFrame;
    oneFrame.length = 1;
    CStateAutomata::NodeType& pause = automata.Insert("pause", oneFrame).first->second;
    pause.Insert(0, objet ? "stop" : "pause");
    for (const std::string& name : iCommands) {
        automata.Insert(name, oneFrame).first->second.Insert(0, "pause");
        pause.Insert(CInterfaceMoteur::GetCodeCommande(name), name);
    }
    if (objet)
        automata.Insert("stop", AnimationState());
    type.SetInitialState("pause");
    type.SetScript(true);

    CMeshElementSet& elements = type.GetElementSet();
    const std::vector<std::string> names =
        objet ? std::vector<std::string>{"_repere_"} : std::vector<std::string>{"lhMbassin", "_repere_", "lhDmain"};
    for (const std::string& name : names)
        elements.PushBack(Vezaziz::CTElement<CTypeMesh>(nullptr, elements.Frame(), name, Vezaziz::C3DRotation(),
                                                        Vezaziz::CT3DVector<float>(), Vezaziz::C3DScale(1.0f), 0));
    for (auto e = elements.Begin(); e != elements.End(); ++e) {
        const CQuaternion turn = objet ? kUpright : e->Name() == "_repere_" ? kHalfTurn : kHalfTurn * kUpright;
        e->Frame().Rotate(e->Frame(), turn);
    }
    // The plate's pose folds into the body without turning it.
    if (!objet)
        type.SetBase(kHalfTurn.Inverse());
    ++iBuilt;
    return true;
}

} // namespace test
