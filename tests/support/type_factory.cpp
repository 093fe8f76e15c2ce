#include "tests/support/type_factory.h"

#include <algorithm>
#include <set>

#include "game/state/interface_moteur.h"

namespace test {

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
    ++iBuilt;
    return true;
}

} // namespace test
