// FamiliaPerfilEstruc: deleting a profile and reading a library family.
#include "model/FamiliaPerfilEstruc.h"

#include "entities/Globales.h"
#include "xml/ExcepObjetoMalDefinido.h"
#include "xml/XmlUtil.h"

#include <algorithm>

void FamiliaPerfilEstruc::BorraPerfil(PerfilEstruc* perfil)
{
    // Profiles are matched by address, not by name. Erasing the entry deletes the profile through
    // its unique_ptr, so the caller's pointer is dangling afterwards.
    auto it = std::find_if(ListaPerfiles.begin(), ListaPerfiles.end(),
                           [perfil](const std::unique_ptr<PerfilEstruc>& p) { return p.get() == perfil; });
    if (it != ListaPerfiles.end())
        ListaPerfiles.erase(it);
}

void FamiliaPerfilEstruc::LeePerfiles(XMLUTIL::NodeRef nodo)
{
    for (const XMLUTIL::NodeRef& hijo : nodo->GetChildren()) {
        // Any child other than Perfil throws at once. Profiles appended before that point stay in
        // the list, and later children are not read.
        if (hijo->GetName() != TagPerfil)
            throw ExcepObjetoMalDefinido("Familia", "Familia", "Nodo", hijo->GetName(), "desconocido");
        auto perfil = std::make_unique<PerfilEstruc>();
        try {
            perfil->LeeXMLBiblioteca(hijo);
        } catch (const ExcepObjetoMalDefinido& e) {
            e.MuestraMensaje();
            continue;
        }
        ListaPerfiles.push_back(std::move(perfil));
    }
}
